#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The teachers' guide is a text that Notepad on Windows 7 opens as it is: UTF-8 with a
# byte-order mark, CR LF after every line, and lines narrow enough to read without word wrap
# (Notepad's default); and every text it quotes in 「」 as the program's own is one the
# program has.
#   guide_text.sh ROOT
set -euo pipefail
root="$1"
cd "$root"

exec perl - docs/使用说明.txt <<'PERL'
use strict;
use warnings;
use utf8;

my $path = shift;
my $guide = $path;
utf8::decode($guide);
# A line as wide as 38 Chinese characters; Notepad shows one as wide as two letters.
my $max_width = 76;
my @faults;

sub slurp {
    my ($path) = @_;
    open(my $in, "<:raw", $path) or die "cannot read $path: $!\n";
    local $/;
    my $bytes = <$in>;
    return $bytes;
}

my $bytes = slurp($path);
push @faults, "does not start with the UTF-8 byte-order mark" unless $bytes =~ s/^\xEF\xBB\xBF//;
my $lone_lf = () = $bytes =~ /(?<!\r)\n/g;
my $lone_cr = () = $bytes =~ /\r(?!\n)/g;
push @faults, "$lone_lf line ends without CR" if $lone_lf;
push @faults, "$lone_cr CR without LF" if $lone_cr;
push @faults, "the last line has no CR LF" unless $bytes =~ /\r\n\z/;
my $text = $bytes;
if (!utf8::decode($text)) {
    push @faults, "is not UTF-8 throughout";
    $text = "";
}
push @faults, "holds a second byte-order mark" if $text =~ /\x{FEFF}/;
push @faults, "holds a tab, which Notepad widens" if $text =~ /\t/;

my $number = 0;
for my $line (split /\r?\n/, $text) {
    ++$number;
    my $width = 0;
    $width += ord($_) < 0x80 ? 1 : 2 for split //, $line;
    push @faults, "line $number is $width columns wide (at most $max_width)"
        if $width > $max_width;
}

# The texts of the program: its sources, each run of string pieces one after another joined.
my $program = "";
for my $file (split /\n/, `find logic gui runtime app packaging/windows -type f \\( -name "*.cpp" -o -name "*.h" -o -name "*.in" -o -name "*.nsi" \\)`) {
    my $source = slurp($file);
    utf8::decode($source);
    $source =~ s/"\s*\n\s*"//g;
    $program .= $source;
}
# A quote may run over a line end; "…", "N" and numbers stand for what changes, and each piece
# around them must be the program's.
my $quoted = $text;
$quoted =~ s/\r?\n\s*//g;
my %told;
while ($quoted =~ /「([^」]*)」/g) {
    my $quote = $1;
    for my $piece (split /\s+|…+|(?<![A-Za-z])N(?![A-Za-z])|\d+/, $quote) {
        next if $piece eq "" || $told{$piece}++;
        push @faults, "quotes 「$quote」, and the program has no \"$piece\""
            if index($program, $piece) < 0;
    }
}

binmode(STDOUT, ":utf8");
if (@faults) {
    print "FAIL: $guide: $_\n" for @faults;
    exit 1;
}
print "PASS: $guide is a text Notepad opens as it is, quoting the program's own texts\n";
PERL
