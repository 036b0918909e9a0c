// SPDX-License-Identifier: MIT
#include "kept_settings.h"

#include "class_catalog.h"
#include "file_reading.h"
#include "gbk.h"
#include "text_decoding.h"

#include <QByteArrayList>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace vornask {

namespace {

// Far more than the few lines the program writes; a larger file is read this far.
constexpr qsizetype MaxSettingsBytes = 64 * 1024;

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The lines of the bytes: LF, CR LF and a lone CR each end one, in UTF-8 and GBK alike.
QByteArrayList splitLines(const QByteArray& bytes) {
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

// A line with a character no one types (a zero byte, an escape): not text, whatever the
// encoding says.
bool looksLikeText(const QString& line) {
    for (const QChar c : line) {
        if (c.category() == QChar::Other_Control && c != u'\t')
            return false;
    }
    return true;
}

// The lines that are text: with a byte-order mark, UTF-8; without, each line UTF-8 when it is
// (text in GBK hardly ever is), else GBK, Notepad's ANSI. A line that is neither is left out.
QStringList decodeLines(QByteArray bytes) {
    const bool marked = bytes.startsWith(Utf8Mark);
    if (marked)
        bytes.remove(0, Utf8Mark.size());
    QStringList lines;
    for (const QByteArray& raw : splitLines(bytes)) {
        std::optional<QString> line = fromUtf8(raw);
        if (!line && !marked)
            line = fromGbk(raw);
        if (line && looksLikeText(*line))
            lines.append(*line);
    }
    return lines;
}

QString filePath(const QString& folder) {
    return QDir(folder).filePath(KeptSettings::fileName());
}

} // namespace

QString KeptSettings::fileName() {
    return QStringLiteral("Vornask设置") + textFileEnding();
}

QString KeptSettings::classInUse() {
    return QStringLiteral("班级");
}

QString KeptSettings::voice() {
    return QStringLiteral("语音播报");
}

namespace {

QString voiceValue(bool on) {
    return on ? QStringLiteral("开") : QStringLiteral("关");
}

} // namespace

bool KeptSettings::voiceOn() const {
    return value(voice()) == voiceValue(true);
}

void KeptSettings::setVoiceOn(bool on) {
    setValue(voice(), voiceValue(on));
}

KeptSettings KeptSettings::read(const QString& folder) {
    KeptSettings settings;
    if (folder.isEmpty())
        return settings;
    FileContent content = readRegularFile(filePath(folder), MaxSettingsBytes);
    if (content.problem != FileProblem::None)
        return settings;
    QByteArray& bytes = content.bytes;
    if (bytes.size() > MaxSettingsBytes) {
        // The last line read may be cut short: only whole lines count.
        bytes.truncate(MaxSettingsBytes);
        bytes.truncate(std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
    }
    for (const QString& line : decodeLines(bytes)) {
        const qsizetype equals = line.indexOf(u'=');
        const QString name = equals < 0 ? QString() : line.left(equals).trimmed();
        if (name.isEmpty())
            settings.values_.append({QString(), line});
        else
            settings.values_.append({name, line.mid(equals + 1).trimmed()});
    }
    return settings;
}

QString KeptSettings::value(const QString& name) const {
    for (auto it = values_.crbegin(); it != values_.crend(); ++it) {
        if (!it->first.isEmpty() && it->first == name)
            return it->second;
    }
    return QString();
}

void KeptSettings::setValue(const QString& name, const QString& value) {
    const QString key = name.trimmed();
    if (key.isEmpty())
        return;
    // One line a setting: where the last of its lines was, the one that counted.
    qsizetype last = -1;
    for (qsizetype i = values_.size() - 1; i >= 0; --i) {
        if (values_[i].first != key)
            continue;
        if (last < 0) {
            last = i;
        } else {
            values_.removeAt(i);
            --last;
        }
    }
    QString oneLine = value.trimmed();
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    if (last < 0)
        values_.append({key, oneLine});
    else
        values_[last].second = oneLine;
}

FileAttempt KeptSettings::write(const QString& folder) const {
    if (folder.isEmpty()) {
        FileAttempt attempt;
        attempt.path = fileName();
        attempt.problem = FileProblem::FolderRefused;
        return attempt;
    }
    QStringList lines;
    lines.reserve(values_.size());
    for (const QPair<QString, QString>& line : values_)
        lines.append(line.first.isEmpty() ? line.second : line.first + u'=' + line.second);
    return writeTextFile(filePath(folder), lines, TextEncoding::Utf8WithMark);
}

} // namespace vornask
