#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

#include <optional>

namespace vornask {

// The code page of text files for the user's editor: the system's ANSI code page on Windows,
// code page 936 (GBK) elsewhere, since the program is made for Simplified Chinese systems.
QString ansiCodePageName();

// The text in the ANSI code page; empty when a character cannot be represented there, so that
// nothing is ever written as a silent "?".
std::optional<QByteArray> toAnsi(QStringView text);

// Sequential output of lines ending in CR LF in the ANSI code page. Nothing reaches the path
// until commit(), which replaces an earlier file whole; a failed writer leaves it untouched.
class AnsiTextWriter {
public:
    enum class Error { None, Open, Encoding, Write, Commit };

    explicit AnsiTextWriter(const QString& path);

    bool open();
    bool writeLine(QStringView text);
    bool commit();

    Error error() const { return error_; }
    // The system's words for the last file error, empty for an encoding error.
    QString systemReason() const { return reason_; }

private:
    bool fail(Error error);
    void discard();

    QSaveFile file_;
    QStringEncoder encoder_;
    Error error_ = Error::None;
    QString reason_;
};

} // namespace vornask
