#include "ansi_text.h"

#include <QStringEncoder>

#ifdef Q_OS_WIN
#include "windows_code_page.h"
#endif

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
#ifdef Q_OS_WIN
    return toWindowsAnsiCodePage(text);
#else
    encoder.resetState();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
#endif
}

} // namespace

QString ansiCodePageName() {
#ifdef Q_OS_WIN
    return windowsAnsiCodePageName();
#else
    const QStringEncoder encoder = makeEncoder();
    return QString::fromLatin1(encoder.name());
#endif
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
        discard();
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
    discard();
    return false;
}

void AnsiTextWriter::discard() {
    file_.cancelWriting();
    // A cancelled commit removes the unfinished file now. On Windows it has a name in the
    // folder until then, which the user would see beside the export while told of the failure.
    if (file_.isOpen())
        file_.commit();
}

} // namespace vornask
