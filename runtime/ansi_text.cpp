#include "ansi_text.h"

#include <QStringEncoder>

namespace vornask {

namespace {

// Stateless: every text is converted whole, so nothing is carried from one to the next.
QStringEncoder makeEncoder() {
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System, QStringConverter::Flag::Stateless);
#else
    return QStringEncoder("GBK", QStringConverter::Flag::Stateless);
#endif
}

std::optional<QByteArray> encode(QStringEncoder& encoder, QStringView text) {
    // The encoder drops a lone surrogate without flagging it, so check the UTF-16 first.
    if (!text.isValidUtf16() || !encoder.isValid())
        return std::nullopt;
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace

QString ansiCodePageName() {
    const QStringEncoder encoder = makeEncoder();
    return QString::fromLatin1(encoder.name());
}

std::optional<QByteArray> toAnsi(QStringView text) {
    QStringEncoder encoder = makeEncoder();
    return encode(encoder, text);
}

AnsiTextWriter::AnsiTextWriter(const QString& path) : file_(path), encoder_(makeEncoder()) {}

bool AnsiTextWriter::open() {
    if (!file_.open(QIODevice::WriteOnly))
        return fail(Error::Open);
    return true;
}

bool AnsiTextWriter::writeLine(QStringView text) {
    if (error_ != Error::None)
        return false;
    const std::optional<QByteArray> bytes = encode(encoder_, text);
    if (!bytes) {
        file_.cancelWriting();
        reason_.clear();
        error_ = Error::Encoding;
        return false;
    }
    if (file_.write(*bytes) != bytes->size() || file_.write("\r\n", 2) != 2)
        return fail(Error::Write);
    return true;
}

bool AnsiTextWriter::commit() {
    if (error_ != Error::None)
        return false;
    if (!file_.commit())
        return fail(Error::Commit);
    return true;
}

bool AnsiTextWriter::fail(Error error) {
    error_ = error;
    reason_ = file_.errorString();
    file_.cancelWriting();
    return false;
}

} // namespace vornask
