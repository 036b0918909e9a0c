// SPDX-License-Identifier: MIT
// Says the texts given through the system's speech, as the program does, and prints how the
// engine started (Ready, NoChineseVoice): for the tests of the voice a Wine prefix is given.
//
//   speak.exe TEXT...
#include "speech.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList texts = QCoreApplication::arguments().mid(1);
    auto speech = vornask::makeSystemSpeech();
    QObject::connect(speech.get(), &vornask::Speech::stateChanged, &app,
                     [&](vornask::Speech::State state) {
                         using State = vornask::Speech::State;
                         std::puts(state == State::Ready            ? "Ready"
                                   : state == State::NoChineseVoice ? "NoChineseVoice"
                                                                    : "Failed");
                         if (state == State::Ready) {
                             for (const QString& text : texts)
                                 speech->say(text);
                         }
                         app.quit();
                     });
    speech->start();
    QCoreApplication::exec();
    speech.reset(); // once what it was handed has reached the voice
    return 0;
}
