// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

namespace vornask {

// The parts of a zip file held in memory, as an Excel workbook is made of. Nothing the headers
// declare is trusted: a part is inflated a piece at a time and given away piece by piece, and
// its reading stops as soon as it passes the size its headers claim, which must be within the
// limit it is read with.

enum class ZipProblem {
    None,
    NotZip,    // no directory of parts where a zip file has one
    Damaged,   // a part cut short, its check sum wrong, its headers at odds with the file
    Encrypted, // a part behind a password
    TooLarge,  // a part inflating past its limit
    Stopped,   // the reader of the part asked to stop
};

// The size of the pieces a part is given in.
inline constexpr qsizetype ZipPieceBytes = 64 * 1024;

class ZipArchive {
public:
    // Finds the parts in bytes, which must outlive the archive; problem() says why none were.
    explicit ZipArchive(const QByteArray& bytes);

    ZipProblem problem() const { return problem_; }

    // Whether a part of that name is there; names are matched as zip tools do, without regard
    // to the case of ASCII letters.
    bool has(const QByteArray& name) const;

    // Gives the part of that name, inflated, to piece (each call a new piece, up to
    // ZipPieceBytes, valid until it returns), which returns false to stop. A part whose
    // headers say more than limitBytes is TooLarge; one that inflates to more than they say,
    // or to other bytes, is Damaged, as is a name not there.
    ZipProblem read(const QByteArray& name, qsizetype limitBytes,
                    const std::function<bool(const QByteArray&)>& piece) const;

private:
    struct Entry {
        QByteArray name;
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint32 packedBytes = 0;
        quint32 bytes = 0;
        quint32 localHeader = 0;
    };

    const Entry* find(const QByteArray& name) const;
    ZipProblem inflate(const Entry& entry, const char* data,
                       const std::function<bool(const QByteArray&)>& piece) const;

    const QByteArray& bytes_;
    QList<Entry> entries_;
    ZipProblem problem_ = ZipProblem::None;
};

} // namespace vornask
