// SPDX-License-Identifier: MIT
#include "zip_archive.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace vornask {

namespace {

// The fixed parts of the records of a zip file, and where their fields are.
constexpr qsizetype DirectoryEndBytes = 22;
constexpr qsizetype LongestComment = 0xFFFF;
constexpr qsizetype EntryBytes = 46;
constexpr qsizetype LocalHeaderBytes = 30;

constexpr quint16 FlagEncrypted = 0x0001;
constexpr quint16 FlagStrongEncryption = 0x0040;
constexpr quint16 Stored = 0;
constexpr quint16 Deflated = 8;

// Little-endian fields, the caller having made sure they are inside the bytes.
quint16 u16(const char* at) {
    const auto* b = reinterpret_cast<const uchar*>(at);
    return static_cast<quint16>(b[0] | (b[1] << 8));
}

quint32 u32(const char* at) {
    const auto* b = reinterpret_cast<const uchar*>(at);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<quint32>(b[3]) << 24);
}

bool isSignature(const char* at, char kind, char version) {
    return at[0] == 'P' && at[1] == 'K' && at[2] == kind && at[3] == version;
}

// Whether [start, start + length) lies inside [0, size), without overflowing.
bool inside(qsizetype size, qsizetype start, qsizetype length) {
    return start >= 0 && length >= 0 && start <= size && length <= size - start;
}

} // namespace

ZipArchive::ZipArchive(const QByteArray& bytes) : bytes_(bytes) {
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    // The end of the directory is the last record, before a comment of up to 64 KiB.
    qsizetype end = -1;
    const qsizetype earliest = std::max<qsizetype>(0, size - DirectoryEndBytes - LongestComment);
    for (qsizetype at = size - DirectoryEndBytes; at >= earliest; --at) {
        if (isSignature(data + at, 5, 6) && at + DirectoryEndBytes + u16(data + at + 20) <= size) {
            end = at;
            break;
        }
    }
    if (end < 0) {
        problem_ = ZipProblem::NotZip;
        return;
    }
    const quint16 count = u16(data + end + 10);
    const qsizetype directoryBytes = u32(data + end + 12);
    const qsizetype directory = u32(data + end + 16);
    // A directory beyond 4 GiB (zip64) is no class list's either.
    if (!inside(end, directory, directoryBytes)) {
        problem_ = ZipProblem::Damaged;
        return;
    }
    entries_.reserve(count);
    qsizetype at = directory;
    const qsizetype directoryEnd = directory + directoryBytes;
    for (int i = 0; i < count; ++i) {
        if (!inside(directoryEnd, at, EntryBytes) || !isSignature(data + at, 1, 2)) {
            problem_ = ZipProblem::Damaged;
            return;
        }
        const qsizetype nameBytes = u16(data + at + 28);
        const qsizetype record = EntryBytes + nameBytes + u16(data + at + 30) + u16(data + at + 32);
        if (!inside(directoryEnd, at, record)) {
            problem_ = ZipProblem::Damaged;
            return;
        }
        Entry entry;
        entry.name = QByteArray(data + at + EntryBytes, nameBytes);
        entry.flags = u16(data + at + 8);
        entry.method = u16(data + at + 10);
        entry.crc = u32(data + at + 16);
        entry.packedBytes = u32(data + at + 20);
        entry.bytes = u32(data + at + 24);
        entry.localHeader = u32(data + at + 42);
        entries_.append(std::move(entry));
        at += record;
    }
}

const ZipArchive::Entry* ZipArchive::find(const QByteArray& name) const {
    for (const Entry& entry : entries_) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

bool ZipArchive::has(const QByteArray& name) const {
    return find(name) != nullptr;
}

ZipProblem ZipArchive::read(const QByteArray& name, qsizetype limitBytes,
                            const std::function<bool(const QByteArray&)>& piece) const {
    if (problem_ != ZipProblem::None)
        return problem_;
    const Entry* entry = find(name);
    if (!entry)
        return ZipProblem::Damaged;
    if (entry->flags & (FlagEncrypted | FlagStrongEncryption))
        return ZipProblem::Encrypted;
    // What the headers say is believed only when it is already too much.
    if (qint64(entry->bytes) > qint64(limitBytes))
        return ZipProblem::TooLarge;
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    const qsizetype local = entry->localHeader;
    if (!inside(size, local, LocalHeaderBytes) || !isSignature(data + local, 3, 4))
        return ZipProblem::Damaged;
    const qsizetype start =
        local + LocalHeaderBytes + u16(data + local + 26) + u16(data + local + 28);
    if (!inside(size, start, entry->packedBytes))
        return ZipProblem::Damaged;
    return inflate(*entry, data + start, piece);
}

ZipProblem ZipArchive::inflate(const Entry& entry, const char* data,
                               const std::function<bool(const QByteArray&)>& piece) const {
    quint32 crc = crc32(0, nullptr, 0);
    qsizetype total = 0;
    // Counts, checks and gives away one inflated piece. The size the headers say is within the
    // limit (read made sure): more than it is a lie, whatever follows.
    auto give = [&](const char* bytes, qsizetype length) {
        total += length;
        if (total > qsizetype(entry.bytes))
            return ZipProblem::Damaged;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(length));
        if (!piece(QByteArray::fromRawData(bytes, length)))
            return ZipProblem::Stopped;
        return ZipProblem::None;
    };
    // Whether the whole part was what its headers said.
    auto checked = [&] {
        return crc == entry.crc && total == qsizetype(entry.bytes) ? ZipProblem::None
                                                                   : ZipProblem::Damaged;
    };

    if (entry.method == Stored) {
        if (entry.packedBytes != entry.bytes)
            return ZipProblem::Damaged;
        for (qsizetype at = 0; at < qsizetype(entry.packedBytes); at += ZipPieceBytes) {
            const ZipProblem given =
                give(data + at, std::min<qsizetype>(ZipPieceBytes, entry.packedBytes - at));
            if (given != ZipProblem::None)
                return given;
        }
        return checked();
    }
    if (entry.method != Deflated)
        return ZipProblem::Damaged;

    z_stream stream{};
    // Raw deflate: a zip part has no zlib header of its own.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return ZipProblem::Damaged;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    stream.avail_in = entry.packedBytes;
    const auto out = std::make_unique<char[]>(ZipPieceBytes);
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(out.get());
        stream.avail_out = static_cast<uInt>(ZipPieceBytes);
        const int inflated = ::inflate(&stream, Z_NO_FLUSH);
        if (inflated != Z_OK && inflated != Z_STREAM_END)
            return ZipProblem::Damaged; // cut short, or no deflate stream
        const qsizetype length = ZipPieceBytes - stream.avail_out;
        if (length > 0) {
            const ZipProblem given = give(out.get(), length);
            if (given != ZipProblem::None)
                return given;
        }
        if (inflated == Z_STREAM_END)
            return checked();
    }
}

} // namespace vornask
