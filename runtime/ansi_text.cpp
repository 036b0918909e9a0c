#include "ansi_text.h"

#include <QStringEncoder>

namespace vornask {

namespace {

QStringEncoder makeEncoder() {
#ifdef Q_OS_WIN
    return QStringEncoder(QStringConverter::System);
#else
    return QStringEncoder("GBK");
#endif
}

} // namespace

QString ansiCodePageName() {
    const QStringEncoder encoder = makeEncoder();
    return QString::fromLatin1(encoder.name());
}

std::optional<QByteArray> toAnsi(QStringView text) {
    // The encoder drops a lone surrogate without flagging it, so check the UTF-16 first.
    if (!text.isValidUtf16())
        return std::nullopt;
    QStringEncoder encoder = makeEncoder();
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

AnsiTextWriter::AnsiTextWriter(const QString& path) : file_(path) {}

bool AnsiTextWriter::open() {
    if (!file_.open(QIODevice::WriteOnly))
        return fail(Error::Open);
    return true;
}

bool AnsiTextWriter::writeLine(QStringView text) {
    if (error_ != Error::None)
        return false;
    const std::optional<QByteArray> bytes = toAnsi(text);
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
