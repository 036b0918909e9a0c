// SPDX-License-Identifier: MIT
// A long, seeded, reproducible random sequence of the events the main window handles, with the
// program's state checked against a model after every single event.
//
// Replay one sequence: VORNASK_TORTURE_SEED=<seed> [VORNASK_TORTURE_EVENTS=<count>] tst_torture
// A shorter count replays the same first events: the sequence does not depend on its length.

#include "application.h"
#include "download_url.h"
#include "files.h"
#include "main_window_fixture.h"
#include "qt_versions.h"
#include "rosters.h"

#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>

using namespace vornask;
using namespace vornask::test;

namespace {

struct Run {
    std::uint32_t seed;
    int events;
};
// One long sequence and two shorter ones for variety: about half a minute with the sanitizers.
constexpr Run DefaultRuns[] = {{20240601u, 20000}, {2718281828u, 5000}, {31415926u, 5000}};
// A run this long must reach every kind of event and every refusal.
constexpr int CoveringRun = 20000;

// Positions and the count of the list box are 16-bit.
constexpr int ListLimit = 32767;
// Events after a fill of the list before it is cleared again, mostly adds against the limit.
constexpr int FullPhaseEvents = 16;
constexpr std::size_t LogLength = 24;

enum class Kind {
    Draw,
    ClearList,
    Delete,
    Settings,
    Add,
    ClearLabel,
    Quit,
    Roll,
    Export,
    AddByLabel,
    Tick,
    SelectItem,
    SelectNone,
    TypeSpeed,
    Link,
    CloseSettings,
    CloseBox,
    Idle,
    Fill,
    WithoutRepeats,
    Key,
};

struct KindInfo {
    Kind kind;
    const char* name;
    std::uint32_t weight; // how often, out of the sum of all weights
};

constexpr KindInfo Kinds[] = {
    {Kind::Draw, "Command1 抽签", 800},
    {Kind::ClearList, "Command2 清除列表", 120},
    {Kind::Delete, "Command3 删除选中", 400},
    {Kind::Settings, "Command4 设置", 150},
    {Kind::Add, "Command5 添加标签", 800},
    {Kind::ClearLabel, "Command6 清除标签", 300},
    {Kind::Quit, "Command7 退出", 40},
    {Kind::Roll, "Command8 开始/停止", 500},
    {Kind::Export, "Command9 导出到txt", 300},
    {Kind::AddByLabel, "click on Label2", 800},
    {Kind::Tick, "Timer1 tick", 2500},
    {Kind::SelectItem, "click an item of List1", 700},
    {Kind::SelectNone, "List1 selection cleared", 250},
    {Kind::TypeSpeed, "speed into Text1", 500},
    {Kind::Link, "Form2 Label4 点击下载", 120},
    {Kind::CloseSettings, "Form2 closed", 100},
    {Kind::CloseBox, "Form1 close box", 20},
    {Kind::Idle, "idle: posted events delivered", 150},
    {Kind::Fill, "List1 filled to 32766", 2},
    {Kind::WithoutRepeats, "menu 不重复抽取", 60},
    {Kind::Key, "a clicker's key", 500},
};
constexpr std::size_t KindCount = std::size(Kinds);

constexpr bool kindsInOrder() {
    for (std::size_t i = 0; i < KindCount; ++i)
        if (Kinds[i].kind != static_cast<Kind>(i))
            return false;
    return true;
}
static_assert(kindsInOrder(), "Kinds is indexed by Kind");

constexpr std::uint32_t totalWeight() {
    std::uint32_t sum = 0;
    for (const KindInfo& info : Kinds)
        sum += info.weight;
    return sum;
}

const KindInfo& info(Kind kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

// How a speed gets into Text1: key by key, committed by an input method as Chinese text is
// typed, or set whole (too long to type, or not typable at all).
enum class Typing { Keys, InputMethod, Whole };

struct Speed {
    QString text;
    Typing typing;
    int interval; // the timer interval it starts, -1 when starting is refused
};

// Speeds by the leading-number rule, rounded to the nearest even; the timer takes 0..65535.
const QList<Speed>& speeds() {
    static const QList<Speed> table = [] {
        const QString nines(1 << 20, u'9');
        const QString oneAndZeros = u'1' + QString((1 << 20) - 1, u'0');
        const QString tinyFraction = u"0."_s + QString(1 << 20, u'0') + u'1';
        return QList<Speed>{
            {u"10"_s, Typing::Keys, 10}, // the text at start: keep first
            {QString(), Typing::Keys, 0},
            {u"abc"_s, Typing::Keys, 0},
            {u"   "_s, Typing::Keys, 0},
            {u"2 5"_s, Typing::Keys, 25},
            {u"1 0 0"_s, Typing::Keys, 100},
            {u"30abc"_s, Typing::Keys, 30},
            {u"0"_s, Typing::Keys, 0},
            {u"1"_s, Typing::Keys, 1},
            {u"+7"_s, Typing::Keys, 7},
            {u"--7"_s, Typing::Keys, 0},
            {u"0.5"_s, Typing::Keys, 0},
            {u"1.5"_s, Typing::Keys, 2},
            {u"10.5"_s, Typing::Keys, 10},
            {u"11.5"_s, Typing::Keys, 12},
            {u".5"_s, Typing::Keys, 0},
            {u"."_s, Typing::Keys, 0},
            {u"-0.4"_s, Typing::Keys, 0},
            {u"-0.5"_s, Typing::Keys, 0},
            {u"-5"_s, Typing::Keys, -1},
            {u"-1"_s, Typing::Keys, -1},
            {u"65535"_s, Typing::Keys, 65535},
            {u"65535.4"_s, Typing::Keys, 65535},
            {u"65535.5"_s, Typing::Keys, -1},
            {u"65536"_s, Typing::Keys, -1},
            {u"70000"_s, Typing::Keys, -1},
            {u"2147483648"_s, Typing::Keys, -1},
            {u"4294967306"_s, Typing::Keys, -1}, // 2^32 + 10: no wrap-around to 10
            {u"-2147483648"_s, Typing::Keys, -1},
            {u"99999999999999999999"_s, Typing::Keys, -1},
            {u"1e3"_s, Typing::Keys, 1000},
            {u"2E1"_s, Typing::Keys, 20},
            {u"1e"_s, Typing::Keys, 1},
            {u"1e+"_s, Typing::Keys, 1},
            {u"1e999"_s, Typing::Keys, -1},
            {u"1e-999"_s, Typing::Keys, 0},
            {u"nan"_s, Typing::Keys, 0},
            {u"inf"_s, Typing::Keys, 0},
            {u"Infinity"_s, Typing::Keys, 0},
            {u"0x10"_s, Typing::Keys, 0},
            {u"\t1\n2"_s, Typing::Whole, 12},
            {u"１２"_s, Typing::InputMethod, 0}, // full-width digits are not digits here
            {u"1２"_s, Typing::InputMethod, 1},
            {u"十"_s, Typing::InputMethod, 0},
            {u"10\u3000 5"_s, Typing::InputMethod, 10},
            {u"\u00a05"_s, Typing::InputMethod, 0},
            {u"٣"_s, Typing::InputMethod, 0},
            {u"😀"_s, Typing::InputMethod, 0},
            {u"7😀"_s, Typing::InputMethod, 7},
            {QString(QChar(0xd800)), Typing::Whole, 0},
            {u'5' + QString(QChar(0xdc00)), Typing::Whole, 5},
            {nines, Typing::Whole, -1},
            {oneAndZeros, Typing::Whole, -1},
            {u'-' + nines, Typing::Whole, -1},
            {tinyFraction, Typing::Whole, 0},
        };
    }();
    return table;
}

// A text for the log: short, with what cannot be read escaped.
QString readable(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size() && i < 16; ++i) {
        const QChar c = text.at(i);
        if (c.isPrint() && !c.isSurrogate())
            shown += c;
        else
            shown += u"\\u%1"_s.arg(int{c.unicode()}, 4, 16, QChar(u'0'));
    }
    if (text.size() > 16)
        shown += u"…(%1 chars)"_s.arg(text.size());
    return u'"' + shown + u'"';
}

// The export file's bytes for a list: GBK, every line ended by CR LF.
QByteArray exportBytes(const QStringList& items) {
    QByteArray bytes;
    for (const QString& item : items) {
        const std::optional<QByteArray> line = vornask::test::encodedByQt("GBK", item);
        if (!line)
            return QByteArray("<not encodable>");
        bytes += *line + "\r\n";
    }
    return bytes;
}

// What the program's state should be, kept beside it from the events alone.
struct Expected {
    QStringList items;
    int selected = -1;
    QString label;
    bool rolling = false;
    int interval = 0;
    qsizetype speed = 0; // what Text1 holds, as a row of speeds()
    int draws = 0;
    bool settingsOpen = false;
    bool withoutRepeats = false;
    bool rollDrew = false; // a tick drew since the roll last stopped
};

// The one message an event may show.
enum class Notice { None, ListFull, SpeedRefused, Exported, EveryoneDrawn };

// Checks a condition on every event; the text of a failure is built only when it fails.
#define TORTURE_VERIFY(condition, what)                                                            \
    do {                                                                                           \
        if (!(condition))                                                                          \
            QVERIFY2(condition, qPrintable(failure(what)));                                        \
    } while (false)

class Torture {
public:
    Torture(std::uint32_t seed, int events, QString folder)
        : seed_(seed), events_(events), folder_(std::move(folder)), engine_(seed) {
        // The random source's values, the extremes first: 0 and the largest value below 1.
        values_ = {0.0f, 1.0f - std::ldexp(1.0f, -24)};
        for (int i = 0; i < 1009; ++i)
            values_.push_back(std::ldexp(static_cast<float>(engine_() >> 8), -24));
    }

    void run();

private:
    void restart();
    Kind pick();
    void perform(Kind kind);
    void check();
    void checkList();
    void checkMessages();
    void checkCoverage();

    void draw();
    // Sets drew_: whether a name was drawn.
    void drawn();
    int undrawnCount() const;
    void add(const std::function<void()>& press);
    void listDrawn();
    void roll(const std::function<void()>& press);
    void tick();
    void exportList();
    void deleteSelected();
    void selectItem();
    void selectNone();
    void typeSpeed();
    void openSettings();
    void clickLink();
    void closeSettings();
    void quit(bool closeBox);
    void fill();
    void toggleWithoutRepeats();
    void pressKey();

    std::uint32_t below(std::size_t n) { return engine_() % static_cast<std::uint32_t>(n); }
    QString entryOfDraw(int n) const;
    void note(const QString& detail) { log_.back() += u' ' + detail; }
    QString failure(const QString& what) const;

    const std::uint32_t seed_;
    const int events_;
    const QString folder_;
    std::mt19937 engine_;
    std::vector<float> values_;

    std::unique_ptr<MainWindowHarness> h_;
    QPointer<SettingsWindow> settings_;
    Expected e_;
    Notice notice_ = Notice::None;
    qsizetype messagesSeen_ = 0;
    std::optional<QByteArray> lastExport_;
    int fullPhase_ = 0;

    int index_ = -1;
    Kind kind_ = Kind::Idle;
    std::deque<QString> log_;
    std::array<int, KindCount> done_{};
    int refusedAdds_ = 0;
    int refusedSpeeds_ = 0;
    int everyoneDrawn_ = 0;
    bool drew_ = false; // the last draw gave a name
    int ticks_ = 0;
    int longestList_ = 0;
};

QString Torture::failure(const QString& what) const {
    QString text = u"\nseed %1, event %2 of %3 (%4): %5"_s.arg(seed_).arg(index_).arg(events_).arg(
        QString::fromUtf8(info(kind_).name), what);
    text +=
        u"\nreplay: VORNASK_TORTURE_SEED=%1 VORNASK_TORTURE_EVENTS=%2"_s.arg(seed_).arg(index_ + 1);
    text += u"\nlast events:"_s;
    for (const QString& line : log_)
        text += u"\n  "_s + line;
    return text;
}

void Torture::run() {
    restart();
    if (QTest::currentTestFailed())
        return;
    for (index_ = 0; index_ < events_; ++index_) {
        kind_ = pick();
        ++done_[static_cast<std::size_t>(kind_)];
        log_.push_back(u"#%1 %2"_s.arg(index_).arg(QString::fromUtf8(info(kind_).name)));
        if (log_.size() > LogLength)
            log_.pop_front();
        notice_ = Notice::None;
        perform(kind_);
        if (QTest::currentTestFailed())
            return;
        check();
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("seed %u: %d events, %d ticks, %d adds refused at the limit, %d speeds refused,"
          " %d draws with the whole class listed, longest list %d",
          seed_, events_, ticks_, refusedAdds_, refusedSpeeds_, everyoneDrawn_, longestList_);
    if (events_ >= CoveringRun)
        checkCoverage();
    h_.reset();
}

// A full-length run must have reached every event and the refusals it is there to provoke.
void Torture::checkCoverage() {
    for (const KindInfo& kind : Kinds)
        TORTURE_VERIFY(done_[static_cast<std::size_t>(kind.kind)] > 0,
                       u"never ran: "_s + QString::fromUtf8(kind.name));
    TORTURE_VERIFY(refusedAdds_ > 0, u"no add was refused at the limit"_s);
    TORTURE_VERIFY(refusedSpeeds_ > 0, u"no speed was refused"_s);
    TORTURE_VERIFY(everyoneDrawn_ > 0, u"no draw without repeats found the whole class listed"_s);
}

// A new start of the program, with its own services and an empty program folder's export.
void Torture::restart() {
    h_.reset();
    h_ = std::make_unique<MainWindowHarness>();
    h_->random = ScriptedRandom(values_);
    h_->folders.program = folder_;
    h_->folders.documents = QDir(folder_).filePath(u"documents"_s);
    TORTURE_VERIFY(QTest::qWaitForWindowExposed(h_->form), u"the new MainWindow is never shown"_s);
    e_ = Expected{};
    messagesSeen_ = 0;
    settings_.clear();
}

Kind Torture::pick() {
    if (fullPhase_ > 0) {
        if (--fullPhase_ == 0)
            return Kind::ClearList;
        if (fullPhase_ == 1)
            return Kind::Export; // the list at or near its limit
        if (below(10) < 6) {
            if (e_.label.isEmpty())
                return Kind::Draw;
            return below(2) ? Kind::Add : Kind::AddByLabel;
        }
    }
    std::uint32_t r = below(totalWeight());
    for (const KindInfo& kind : Kinds) {
        if (r < kind.weight)
            return kind.kind;
        r -= kind.weight;
    }
    return Kind::Idle;
}

void Torture::perform(Kind kind) {
    switch (kind) {
    case Kind::Draw:
        return draw();
    case Kind::ClearList:
        h_->click(form1::ClearListButton);
        e_.items.clear();
        e_.selected = -1;
        return;
    case Kind::Delete:
        return deleteSelected();
    case Kind::Settings:
        return openSettings();
    case Kind::Add:
        return add([this] { h_->click(form1::AddButton); });
    case Kind::ClearLabel:
        h_->click(form1::ClearNameButton);
        e_.label.clear();
        return;
    case Kind::Quit:
        return quit(false);
    case Kind::Roll:
        return roll([this] { h_->click(form1::RollButton); });
    case Kind::Export:
        return exportList();
    case Kind::AddByLabel:
        return add([this] { h_->click(form1::DrawnName); });
    case Kind::Tick:
        return tick();
    case Kind::SelectItem:
        return selectItem();
    case Kind::SelectNone:
        return selectNone();
    case Kind::TypeSpeed:
        return typeSpeed();
    case Kind::Link:
        return settings_ ? clickLink() : openSettings();
    case Kind::CloseSettings:
        return settings_ ? closeSettings() : openSettings();
    case Kind::CloseBox:
        return quit(true);
    case Kind::Idle:
        // What the event loop does between two user events: layouts, repaints.
        QCoreApplication::sendPostedEvents();
        return;
    case Kind::Fill:
        return fill();
    case Kind::WithoutRepeats:
        return toggleWithoutRepeats();
    case Kind::Key:
        return pressKey();
    }
}

QString Torture::entryOfDraw(int n) const {
    // The draw's formula, in single precision as the random source's values are.
    const float r = values_[static_cast<std::size_t>(n) % values_.size()];
    return builtInEntry(static_cast<int>(std::floor(r * float(Roster::builtIn().size()))) + 1);
}

// Without repeats a draw that settles, 抽签 while nothing rolls, goes into the list by itself.
void Torture::draw() {
    h_->click(form1::DrawButton);
    drawn();
    if (drew_ && e_.withoutRepeats && !e_.rolling)
        listDrawn();
}

// What a draw, by 抽签 or a tick, leaves. Without repeats, which entry is drawn depends on
// the order the program keeps the entries left in; that it is one of them is checked.
void Torture::drawn() {
    drew_ = false;
    if (!e_.withoutRepeats) {
        e_.label = entryOfDraw(e_.draws++);
        drew_ = true;
        return;
    }
    if (undrawnCount() == 0) {
        notice_ = Notice::EveryoneDrawn;
        ++everyoneDrawn_;
        e_.rolling = false;
        e_.rollDrew = false;
        return;
    }
    ++e_.draws;
    const QString label = h_->drawnName()->text();
    TORTURE_VERIFY(Roster::builtIn().contains(label) && !e_.items.contains(label),
                   u"drawn without repeats: "_s + readable(label));
    e_.label = label;
    drew_ = true;
}

// The entries of the class not in the list, each namesake on its own.
int Torture::undrawnCount() const {
    QHash<QString, int> left;
    for (const QString& entry : Roster::builtIn().entries())
        ++left[entry];
    for (const QString& item : e_.items)
        if (auto found = left.find(item); found != left.end() && *found > 0)
            --*found;
    int count = 0;
    for (int n : std::as_const(left))
        count += n;
    return count;
}

// Without repeats the ways of adding add nothing: the draws that settle are in the list.
void Torture::add(const std::function<void()>& press) {
    press();
    if (!e_.withoutRepeats)
        listDrawn();
}

void Torture::listDrawn() {
    if (e_.label.isEmpty())
        return;
    if (e_.items.size() >= ListLimit) {
        notice_ = Notice::ListFull;
        ++refusedAdds_;
        return;
    }
    e_.items.append(e_.label);
}

void Torture::roll(const std::function<void()>& press) {
    press();
    if (e_.rolling) {
        e_.rolling = false;
        // The name the roll stops on is settled.
        if (std::exchange(e_.rollDrew, false) && e_.withoutRepeats)
            listDrawn();
        return;
    }
    const Speed& speed = speeds()[e_.speed];
    note(readable(speed.text));
    if (speed.interval < 0) {
        notice_ = Notice::SpeedRefused;
        ++refusedSpeeds_;
        return;
    }
    e_.rolling = true;
    e_.interval = speed.interval;
}

void Torture::tick() {
    const bool ticked = h_->timer->step();
    const bool due = e_.rolling && e_.interval > 0;
    TORTURE_VERIFY(ticked == due, u"Timer1 %1 although rolling is %2 with interval %3"_s
                                      .arg(ticked ? u"ticked"_s : u"did not tick"_s)
                                      .arg(e_.rolling ? u"on"_s : u"off"_s)
                                      .arg(e_.interval));
    note(ticked ? u"ticked"_s : u"did not tick"_s);
    if (ticked) {
        ++ticks_;
        drawn();
        if (drew_ && e_.rolling)
            e_.rollDrew = true;
    }
}

void Torture::exportList() {
    const QString path = QDir(folder_).filePath(u"Vornask中奖名单.txt"_s);
    const QString documents = QDir(folder_).filePath(u"documents"_s);
    if (lastExport_)
        TORTURE_VERIFY(readFile(path) == *lastExport_,
                       u"the export file changed since the last export"_s);

    const QByteArray expected = exportBytes(e_.items);
    std::optional<QByteArray> onScreen;
    bool shownOnce = false;
    h_->messages.onShow = [&] {
        shownOnce = !onScreen.has_value();
        onScreen = readFile(path);
    };
    h_->click(form1::ExportButton);
    h_->messages.onShow = nullptr;
    note(u"of %1 items"_s.arg(e_.items.size()));
    notice_ = Notice::Exported;

    TORTURE_VERIFY(onScreen.has_value() && shownOnce, u"no single message after the export"_s);
    const QString told = h_->messages.shown.last().text;
    TORTURE_VERIFY(told == u"导出完毕"_s, u"the export reported: "_s + told);
    TORTURE_VERIFY(*onScreen == expected,
                   u"while \"导出完毕\" is shown the file holds %1 bytes, the list at the click"
                   " makes %2"_s.arg(onScreen->size())
                       .arg(expected.size()));
    TORTURE_VERIFY(readFile(path) == expected, u"the file differs after the message"_s);
    TORTURE_VERIFY(!QFileInfo::exists(documents), u"the export went to the documents folder"_s);
    lastExport_ = expected;
}

void Torture::deleteSelected() {
    h_->click(form1::DeleteButton);
    note(u"row %1"_s.arg(e_.selected));
    if (e_.selected < 0)
        return;
    e_.items.removeAt(e_.selected);
    e_.selected = -1; // a list box keeps no selection after a removal
}

void Torture::selectItem() {
    QListWidget* list = h_->winnersList();
    if (e_.items.isEmpty()) {
        // A click into the empty list selects nothing.
        note(u"into the empty list"_s);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->viewport()->rect().center());
        return;
    }
    const int count = static_cast<int>(e_.items.size());
    const std::uint32_t where = below(4);
    const int row = where == 0 ? 0 : where == 1 ? count - 1 : static_cast<int>(below(count));
    note(u"row %1 of %2"_s.arg(row).arg(count));
    QListWidgetItem* item = list->item(row);
    TORTURE_VERIFY(item, u"List1 has no row %1"_s.arg(row));
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    TORTURE_VERIFY(list->viewport()->rect().contains(at),
                   u"row %1 cannot be seen to click"_s.arg(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    e_.selected = row;
}

void Torture::selectNone() {
    QListWidget* list = h_->winnersList();
    if (below(2)) {
        note(u"by setCurrentRow(-1)"_s);
        list->setCurrentRow(-1);
    } else {
        note(u"by clearSelection()"_s);
        list->clearSelection();
    }
    e_.selected = -1;
}

void Torture::typeSpeed() {
    // Half the time a speed that rolls, so that ticks happen often.
    const qsizetype row = below(2) ? 0 : below(static_cast<std::size_t>(speeds().size()));
    const Speed& speed = speeds()[row];
    note(readable(speed.text));
    QLineEdit* text1 = h_->speedBox();
    switch (speed.typing) {
    case Typing::Keys:
        h_->typeSpeed(speed.text);
        break;
    case Typing::InputMethod: {
        text1->selectAll();
        QTest::keyClick(text1, Qt::Key_Delete);
        QInputMethodEvent commit;
        commit.setCommitString(speed.text);
        QCoreApplication::sendEvent(text1, &commit);
        break;
    }
    case Typing::Whole:
        text1->setText(speed.text);
        break;
    }
    e_.speed = row;
    TORTURE_VERIFY(text1->text() == QStringView(speed.text).left(text1->maxLength()),
                   u"Text1 holds %1 after typing"_s.arg(readable(text1->text())));
}

void Torture::openSettings() {
    // The offscreen screen cannot raise a window, and says so each time.
    if (QGuiApplication::platformName() == u"offscreen"_s)
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    h_->click(form1::SettingsButton);
    const QList<SettingsWindow*> open = openSettingsWindows();
    TORTURE_VERIFY(open.size() == 1, u"%1 settings windows open"_s.arg(open.size()));
    if (settings_)
        TORTURE_VERIFY(open.first() == settings_.data(), u"a second settings window was built"_s);
    settings_ = open.first();
    e_.settingsOpen = true;
}

void Torture::clickLink() {
    auto* link = settingsLabel(settings_, form2::DownloadLink);
    TORTURE_VERIFY(link, u"Form2 has no Label4"_s);
    const qsizetype before = h_->urls.opened.size();
    const qsizetype messages = h_->messages.shown.size();
    QTest::mouseClick(link, Qt::LeftButton);
    // A build without a download page says so in a box instead, also once MainWindow is gone.
    const qsizetype wanted = downloadUrl().isEmpty() ? 0 : 1;
    TORTURE_VERIFY(h_->urls.opened.size() == before + wanted,
                   u"%1 requests to open the download page"_s.arg(h_->urls.opened.size() - before));
    TORTURE_VERIFY(h_->messages.shown.size() == messages + 1 - wanted,
                   u"%1 messages for the link"_s.arg(h_->messages.shown.size() - messages));
    messagesSeen_ = h_->messages.shown.size();
    if (wanted == 0) {
        TORTURE_VERIFY(h_->messages.shown.last().title == u"提示"_s,
                       u"the link's box is titled "_s + h_->messages.shown.last().title);
        return;
    }
    const QUrl url = h_->urls.opened.last();
    TORTURE_VERIFY(url.scheme() == u"https"_s && url == downloadUrl(),
                   u"opened "_s + url.toString());
}

void Torture::closeSettings() {
    if (below(2)) {
        note(u"by close()"_s);
        settings_->close();
    } else {
        note(u"by its close box"_s);
        settings_->windowHandle()->close();
    }
    flushDeletes();
    TORTURE_VERIFY(settings_.isNull(), u"the closed settings window still exists"_s);
    e_.settingsOpen = false;
}

// The end of the program: MainWindow goes, with its timer; an open settings window stays until it
// is closed too. Then the program starts again.
void Torture::quit(bool closeBox) {
    const qsizetype messages = h_->messages.shown.size();
    note(e_.rolling ? u"while rolling"_s : u"while idle"_s);
    if (closeBox)
        h_->form->windowHandle()->close();
    else
        h_->click(form1::QuitButton);
    TORTURE_VERIFY(!h_->form || !h_->form->isVisible(), u"Form1 is still on screen"_s);
    flushDeletes();
    TORTURE_VERIFY(h_->form.isNull(), u"Form1 still exists after closing"_s);
    TORTURE_VERIFY(h_->timersAlive == 0, u"a timer outlived Form1"_s);
    TORTURE_VERIFY(h_->messages.shown.size() == messages, u"closing showed a message"_s);
    if (settings_) {
        TORTURE_VERIFY(settings_->isVisible(), u"the settings window closed with Form1"_s);
        if (below(2)) {
            note(u"then SettingsWindow Label4"_s);
            clickLink();
            if (QTest::currentTestFailed())
                return;
        }
        note(u"then SettingsWindow closed"_s);
        closeSettings();
        if (QTest::currentTestFailed())
            return;
    }
    note(u"then a new start"_s);
    restart();
}

// Straight into the list box, as many adds would: the next add reaches the limit.
void Torture::fill() {
    const qsizetype missing = ListLimit - 1 - e_.items.size();
    if (missing > 0) {
        QStringList batch;
        batch.reserve(missing);
        for (qsizetype i = 0; i < missing; ++i)
            batch.append(builtInEntry(static_cast<int>(below(Roster::builtIn().size())) + 1));
        h_->winnersList()->addItems(batch);
        e_.items += batch;
    }
    fullPhase_ = FullPhaseEvents;
    // Half the time the draws that follow find the whole class listed.
    if (below(2) && !e_.withoutRepeats)
        toggleWithoutRepeats();
}

// The menu, as it reads when it opens: the count left, then the entry checked or unchecked.
void Torture::toggleWithoutRepeats() {
    if (QGuiApplication::platformName() == u"offscreen"_s) {
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
    }
    QAction* entry = h_->menuEntry(form1::WithoutRepeatsEntry);
    TORTURE_VERIFY(entry, u"no menu entry 不重复抽取"_s);
    const QString expected = u"不重复抽取（还剩 %1 人）"_s.arg(undrawnCount());
    TORTURE_VERIFY(entry->text() == expected, u"the menu reads "_s + entry->text());
    entry->trigger();
    e_.withoutRepeats = !e_.withoutRepeats;
    note(e_.withoutRepeats ? u"on"_s : u"off"_s);
    TORTURE_VERIFY(entry->isChecked() == e_.withoutRepeats, u"the entry's check is wrong"_s);
}

// Page Down or → presses 开始/停止, Page Up or ← 添加标签, wherever the focus is; the speed box
// keeps the arrows.
void Torture::pressKey() {
    constexpr Qt::Key keys[] = {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Left};
    constexpr const char* focusable[] = {form1::DrawButton, form1::WinnersList, form1::AddButton,
                                         form1::RollButton, form1::SpeedBox};
    const Qt::Key key = keys[below(std::size(keys))];
    QWidget* focus = h_->control(focusable[below(std::size(focusable))]);
    // The keys belong to the window that is active, which the settings window may have been.
    h_->form->activateWindow();
    TORTURE_VERIFY(QTest::qWaitForWindowActive(h_->form, 1000), u"Form1 cannot be activated"_s);
    focus->setFocus();
    note(QKeySequence(key).toString() + u" in "_s + focus->objectName());
    const auto press = [key, focus] { QTest::keyClick(focus, key); };
    const bool arrow = key == Qt::Key_Right || key == Qt::Key_Left;
    if (arrow && focus == h_->speedBox())
        press();
    else if (key == Qt::Key_PageDown || key == Qt::Key_Right)
        roll(press);
    else
        add(press);
}

void Torture::check() {
    TORTURE_VERIFY(h_->form, u"Form1 is gone"_s);
    TORTURE_VERIFY(h_->form->isVisible(), u"Form1 is hidden"_s);
    TORTURE_VERIFY(h_->timersAlive == WindowTimers, u"%1 timers alive"_s.arg(h_->timersAlive));

    const QString caption = h_->button(form1::RollButton)->text();
    const bool stop = caption == u"停止"_s;
    TORTURE_VERIFY(stop || caption == u"开始"_s, u"Command8 reads "_s + readable(caption));
    TORTURE_VERIFY(
        h_->timer->isEnabled() == stop,
        u"Timer1 is %1 under %2"_s.arg(h_->timer->isEnabled() ? u"on"_s : u"off"_s, caption));
    TORTURE_VERIFY(stop == e_.rolling, u"Command8 reads %1"_s.arg(caption));
    if (stop)
        TORTURE_VERIFY(
            h_->timer->interval() == e_.interval,
            u"Timer1 runs at %1 ms, %2 expected"_s.arg(h_->timer->interval()).arg(e_.interval));

    const QString label = h_->drawnName()->text();
    TORTURE_VERIFY(label.isEmpty() || Roster::builtIn().contains(label),
                   u"Label2 shows "_s + readable(label));
    TORTURE_VERIFY(label == e_.label,
                   u"Label2 shows %1, %2 expected"_s.arg(readable(label), readable(e_.label)));
    TORTURE_VERIFY(h_->random.reseeds == e_.draws,
                   u"%1 reseeds for %2 draws"_s.arg(h_->random.reseeds).arg(e_.draws));

    const QString& speed = speeds()[e_.speed].text;
    TORTURE_VERIFY(h_->speedBox()->text() == QStringView(speed).left(h_->speedBox()->maxLength()),
                   u"Text1 holds "_s + readable(h_->speedBox()->text()));

    checkList();
    if (QTest::currentTestFailed())
        return;
    checkMessages();
    if (QTest::currentTestFailed())
        return;

    TORTURE_VERIFY(QApplication::activeModalWidget() == nullptr, u"a modal window is open"_s);
    for (QWidget* widget : QApplication::topLevelWidgets())
        TORTURE_VERIFY(!(qobject_cast<QMessageBox*>(widget) && widget->isVisible()),
                       u"a message box is left open"_s);
    const qsizetype open = openSettingsWindows().size();
    TORTURE_VERIFY(open == (e_.settingsOpen ? 1 : 0), u"%1 settings windows open"_s.arg(open));
}

void Torture::checkList() {
    QListWidget* list = h_->winnersList();
    const int count = list->count();
    longestList_ = std::max(longestList_, count);
    TORTURE_VERIFY(count <= ListLimit, u"List1 holds %1 items"_s.arg(count));
    TORTURE_VERIFY(count == e_.items.size(),
                   u"List1 holds %1 items, %2 expected"_s.arg(count).arg(e_.items.size()));
    for (int i = 0; i < count; ++i) {
        // The model holds roster entries only, so an item equal to it is one too.
        const QString item = list->item(i)->text();
        if (item == e_.items[i])
            continue;
        TORTURE_VERIFY(Roster::builtIn().contains(item),
                       u"item %1 is no roster entry: %2"_s.arg(i).arg(readable(item)));
        TORTURE_VERIFY(item == e_.items[i], u"item %1 is %2, %3 expected"_s.arg(i).arg(
                                                readable(item), readable(e_.items[i])));
    }
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    TORTURE_VERIFY(chosen.size() <= 1, u"%1 items selected"_s.arg(chosen.size()));
    const int selected = chosen.isEmpty() ? -1 : list->row(chosen.first());
    TORTURE_VERIFY(selected == e_.selected,
                   u"row %1 selected, %2 expected"_s.arg(selected).arg(e_.selected));
}

void Torture::checkMessages() {
    const QList<ShownMessage>& shown = h_->messages.shown;
    const qsizetype fresh = shown.size() - messagesSeen_;
    const qsizetype wanted = notice_ == Notice::None ? 0 : 1;
    TORTURE_VERIFY(fresh == wanted,
                   u"%1 messages shown, %2 expected%3"_s.arg(fresh).arg(wanted).arg(
                       fresh > 0 ? u", the last: "_s + shown.last().text : QString()));
    if (wanted > 0) {
        TORTURE_VERIFY(shown.last().title == u"提示"_s,
                       u"a message titled "_s + shown.last().title);
        TORTURE_VERIFY(!shown.last().text.isEmpty(), u"a message without text"_s);
    }
    messagesSeen_ = shown.size();
}

} // namespace

class TestTorture : public QObject {
    Q_OBJECT
public:
    static void initMain() { vornask::setUpScaling(); }

private slots:
    void randomEvents_data();
    void randomEvents();
};

void TestTorture::randomEvents_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");

    int events = 0; // each run's own length
    if (qEnvironmentVariableIsSet("VORNASK_TORTURE_EVENTS")) {
        bool ok = false;
        events = qEnvironmentVariableIntValue("VORNASK_TORTURE_EVENTS", &ok);
        QVERIFY2(ok && events > 0, "VORNASK_TORTURE_EVENTS is not a positive number");
    }
    if (qEnvironmentVariableIsSet("VORNASK_TORTURE_SEED")) {
        bool ok = false;
        const quint32 seed = qEnvironmentVariable("VORNASK_TORTURE_SEED").toUInt(&ok);
        QVERIFY2(ok, "VORNASK_TORTURE_SEED is not a 32-bit unsigned number");
        int length = CoveringRun;
        for (const Run& run : DefaultRuns)
            if (run.seed == seed)
                length = run.events;
        QTest::addRow("seed %u", seed) << seed << (events > 0 ? events : length);
        return;
    }
    for (const Run& run : DefaultRuns)
        QTest::addRow("seed %u", run.seed)
            << quint32{run.seed} << (events > 0 ? events : run.events);
}

void TestTorture::randomEvents() {
    QFETCH(quint32, seed);
    QFETCH(int, events);
    // The program's folder as installed ones are named: with blanks and Chinese.
    QTemporaryDir folder(QDir::tempPath() + u"/Vornask 程序文件夹-XXXXXX"_s);
    QVERIFY(folder.isValid());
    Torture torture(seed, events, folder.path());
    torture.run();
}

QTEST_MAIN(TestTorture)
#include "tst_torture.moc"
