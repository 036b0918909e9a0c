// SPDX-License-Identifier: MIT
#include "class_list.h"

#include "roster_file.h"

#include <QSet>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace vornask::bench {

namespace {

// Common surnames and characters of given names, all of them in GBK.
const QString Surnames = QStringLiteral("王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓"
                                        "曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈姚卢");
const QString Given =
    QStringLiteral("伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉兰萍红建文辉力斌宇浩凯鹏飞鑫"
                   "博晨雪琳欣怡佳悦子涵梓萱诗雨轩思嘉俊豪睿哲");

} // namespace

// The seed fixes the whole sequence, so a repeated call with the same arguments gives the same
// bytes. The size must stay below the number of different names the two strings can form, or the
// loop finds no more; zero gives the byte-order mark alone.
QByteArray madeUpClassList(int size, unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](const QString& from) {
        return from.at(std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(random));
    };
    QSet<QString> names;
    QByteArray bytes("\xEF\xBB\xBF");
    while (names.size() < size) {
        // Mostly three characters, as most names are; some two, a few four.
        const int roll = std::uniform_int_distribution<int>(0, 9)(random);
        // Rolls 0 and 1 give two characters, 2 to 8 three, and 9 four: a fifth, seven tenths and a
        // tenth of the picks.
        const int length = roll < 2 ? 2 : roll < 9 ? 3 : 4;
        QString name(pick(Surnames));
        while (name.size() < length)
            name += pick(Given);
        // A name already in the set is picked anew and writes no line, so lines and set grow
        // together.
        if (names.contains(name))
            continue;
        names.insert(name);
        bytes += name.toUtf8() + "\r\n";
    }
    return bytes;
}

Roster madeUpClass(int size, unsigned seed) {
    const RosterReading reading = readRoster(madeUpClassList(size, seed));
    // The count is compared too, so a benchmark cannot run on a class of another size than it
    // asked for.
    if (!reading.accepted() || reading.entries.size() != size) {
        std::fprintf(stderr, "bench: the made-up class list is refused\n");
        std::exit(1);
    }
    return Roster(reading.entries);
}

} // namespace vornask::bench
