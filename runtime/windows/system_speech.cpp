// SPDX-License-Identifier: MIT
// SAPI 5's voice (ISpVoice), with a Chinese voice of the system's, on a thread of its own: making
// the voice loads the speech engine and its voice data, which the window does not wait for.
#include "speech_thread.h"

#include <QStringList>

#include <algorithm>

#include <qt_windows.h>

#include <sapi.h>
#include <sphelper.h>

namespace vornask {

namespace {

// How well a voice's languages (its token's Attributes\Language: hex LANGIDs separated by ';',
// as "804" or "804;409") suit a Mandarin name: 0 not at all, higher better. Chinese of China
// first, then Singapore's and Taiwan's Mandarin, then any other Chinese.
int chineseRank(const QString& languages) {
    int best = 0;
    for (const QString& part : languages.split(u';')) {
        bool ok = false;
        const uint language = part.trimmed().toUInt(&ok, 16);
        if (!ok || PRIMARYLANGID(language) != LANG_CHINESE)
            continue;
        int rank = 1;
        if (language == MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED))
            rank = 4;
        else if (language == MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SINGAPORE))
            rank = 3;
        else if (language == MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL))
            rank = 2;
        best = std::max(best, rank);
    }
    return best;
}

QString tokenLanguages(ISpObjectToken* token) {
    ISpDataKey* attributes = nullptr;
    if (FAILED(token->OpenKey(L"Attributes", &attributes)))
        return {};
    QString languages;
    LPWSTR value = nullptr;
    if (SUCCEEDED(attributes->GetStringValue(L"Language", &value)) && value) {
        languages = QString::fromWCharArray(value);
        CoTaskMemFree(value);
    }
    attributes->Release();
    return languages;
}

// The system's voice that best speaks Chinese, or none. Every voice is looked at: a search by
// attribute ("Language=804") is not kept to by every SAPI (Wine's returns all voices).
ISpObjectToken* chineseVoice() {
    IEnumSpObjectTokens* tokens = nullptr;
    if (FAILED(SpEnumTokens(SPCAT_VOICES, nullptr, nullptr, &tokens)))
        return nullptr;
    ISpObjectToken* best = nullptr;
    int bestRank = 0;
    ISpObjectToken* token = nullptr;
    while (tokens->Next(1, &token, nullptr) == S_OK) {
        const int rank = chineseRank(tokenLanguages(token));
        if (rank > bestRank) {
            if (best)
                best->Release();
            best = token;
            bestRank = rank;
        } else {
            token->Release();
        }
    }
    tokens->Release();
    return best;
}

// The voice itself, used on the speech thread only.
class SapiVoice {
public:
    Speech::State open() {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        comStarted_ = SUCCEEDED(com); // S_FALSE too: each success is ended once
        if (FAILED(com))
            return Speech::State::NoChineseVoice;
        if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                    reinterpret_cast<void**>(&voice_)))) {
            voice_ = nullptr;
            return Speech::State::NoChineseVoice;
        }
        ISpObjectToken* token = chineseVoice();
        if (!token)
            return Speech::State::NoChineseVoice;
        const HRESULT chosen = voice_->SetVoice(token);
        token->Release();
        return SUCCEEDED(chosen) ? Speech::State::Ready : Speech::State::NoChineseVoice;
    }

    // Hands the text over and returns at once, dropping what is being spoken; plain text, so a
    // name is never read as markup. False the one time the engine fails: it is not asked again.
    bool speak(const QString& text) {
        if (!voice_ || failed_)
            return true;
        const DWORD flags = SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML;
        failed_ = FAILED(voice_->Speak(reinterpret_cast<LPCWSTR>(text.utf16()), flags, nullptr));
        return !failed_;
    }

    void close() {
        if (voice_)
            voice_->Release();
        voice_ = nullptr;
        if (comStarted_)
            CoUninitialize();
        comStarted_ = false;
    }

private:
    ISpVoice* voice_ = nullptr;
    bool comStarted_ = false;
    bool failed_ = false;
};

// The voice as the speech's engine, on the speech thread.
class SapiEngine final : public SpeechEngine {
public:
    ~SapiEngine() override { voice_.close(); }

    void open() override { emit outcome(voice_.open()); }

    void say(const QString& text) override {
        if (!voice_.speak(text))
            emit outcome(Speech::State::Failed);
    }

private:
    SapiVoice voice_;
};

} // namespace

std::unique_ptr<Speech> makeSystemSpeech() {
    return speechOnItsOwnThread(std::make_unique<SapiEngine>());
}

} // namespace vornask
