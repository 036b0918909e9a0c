#include "roster.h"

#include <array>
#include <string_view>

namespace vornask {

namespace {

// The class. Two-character names carry two blanks in the middle so that every name covers the
// width of three characters.
constexpr std::array<std::u16string_view, RosterSize> Roster = {
    u"王晓晨", u"李思远", u"张雨桐", u"刘子墨", u"陈嘉怡", u"杨书涵", u"赵一鸣", u"黄诗琪",
    u"周浩然", u"吴  迪", u"徐若溪", u"孙明轩", u"胡欣妍", u"朱宇航", u"高梓萱", u"林泽宇",
    u"何雅琴", u"郭文博", u"马晨曦", u"罗  鑫", u"梁静怡", u"宋佳豪", u"郑思琪", u"谢天宇",
    u"韩雪莹", u"唐子轩", u"冯晓彤", u"于海洋", u"董欣然", u"萧逸凡", u"程梦瑶", u"曹  阳",
    u"袁嘉乐", u"邓紫涵", u"许明哲", u"傅雨萱", u"沈一帆", u"曾思彤", u"彭博文", u"吕  淼",
    u"苏晓雯", u"卢俊熙", u"蒋安琪",
};

} // namespace

QString rosterEntry(int position) {
    Q_ASSERT(position >= 1 && position <= RosterSize);
    // The table lives as long as the program: the string refers to it instead of copying it,
    // which keeps a draw free of allocations.
    const std::u16string_view entry = Roster[static_cast<std::size_t>(position - 1)];
    return QString::fromRawData(reinterpret_cast<const QChar*>(entry.data()),
                                static_cast<qsizetype>(entry.size()));
}

bool isRosterEntry(const QString& text) {
    for (const std::u16string_view entry : Roster)
        if (text == QStringView(entry))
            return true;
    return false;
}

} // namespace vornask
