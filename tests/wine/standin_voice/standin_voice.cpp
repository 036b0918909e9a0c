// SPDX-License-Identifier: MIT
// A voice for the tests under Wine, whose own SAPI voice speaks nothing (its Speak is a stub):
// an in-process COM server for SAPI's voice class that writes down what it is asked, a line of
// UTF-8 for each call, to the file VORNASK_SPOKEN_FILE names (else spoken.txt beside this DLL):
//
//   <flags of Speak, 4 hex digits>\t<text>     for each Speak ("(null)" for no text)
//   voice\t<token id>                          for each SetVoice
//
// VORNASK_VOICE_FAILS_AFTER=N makes each Speak of a voice after its first N fail (E_FAIL), still
// written. Only the methods the program uses do anything; the others answer E_NOTIMPL.
#include "../utf8_line.h"

#include <windows.h>

#include <sapi.h>
#include <sperror.h>

#include <atomic>
#include <cwchar>
#include <string>

namespace {

// Serves COM a voice that makes no sound and logs what it is asked. DllGetClassObject hands out
// the one static factory, whose CreateInstance makes a voice; Speak and SetVoice on it go through
// record, which appends a line to the file that spokenFile names. DllMain has to store the module
// handle first, since the default file name is built from it. g_objects counts the voices alive,
// and DllCanUnloadNow lets the DLL go only at zero.
HMODULE g_module;
std::atomic<long> g_objects{0};

// Empty for a variable that is unset, empty or too long. When the buffer is too small the call
// returns the size needed, above MAX_PATH, so at most 259 characters come back.
std::wstring environment(const wchar_t* name) {
    wchar_t value[MAX_PATH];
    const DWORD size = GetEnvironmentVariableW(name, value, MAX_PATH);
    return size > 0 && size < MAX_PATH ? std::wstring(value, size) : std::wstring();
}

std::wstring spokenFile() {
    std::wstring file = environment(L"VORNASK_SPOKEN_FILE");
    if (!file.empty())
        return file;
    wchar_t path[MAX_PATH];
    // A null handle would give the path of the host program, not of this DLL.
    const DWORD size = GetModuleFileNameW(g_module, path, MAX_PATH);
    file.assign(path, size);
    return file.substr(0, file.find_last_of(L'\\') + 1) + L"spoken.txt";
}

void record(const std::wstring& line) {
    const std::string bytes = utf8Line(line);
    // Opened and closed for each line, so nothing waits in a buffer of this DLL. FILE_APPEND_DATA
    // alone puts each write at the end, and the sharing flags let others read or append meanwhile.
    const HANDLE file =
        CreateFileW(spokenFile().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Whether this voice's count-th Speak is to fail.
bool speakFails(long count) {
    const std::wstring after = environment(L"VORNASK_VOICE_FAILS_AFTER");
    // With N = 2, calls 1 and 2 pass and call 3 fails. A value that is not a number reads as 0 and
    // fails each call.
    return !after.empty() && count > std::wcstol(after.c_str(), nullptr, 10);
}

class StandInVoice final : public ISpVoice {
public:
    StandInVoice() { ++g_objects; }
    StandInVoice(const StandInVoice&) = delete;
    StandInVoice& operator=(const StandInVoice&) = delete;
    virtual ~StandInVoice() {
        if (voice_)
            voice_->Release();
        --g_objects;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        // These interfaces derive from one another in a single line, so one pointer serves all
        // four.
        if (riid == IID_IUnknown || riid == IID_ISpVoice || riid == IID_ISpEventSource ||
            riid == IID_ISpNotifySource) {
            *out = static_cast<ISpVoice*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local because refs_ is gone after the delete.
        const ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

    // What the program uses.
    HRESULT STDMETHODCALLTYPE Speak(LPCWSTR text, DWORD flags, ULONG* stream) override {
        wchar_t hex[16];
        // At least four digits: flags of 3 give 0003. Larger flags take up to eight, which still
        // fits in hex.
        wsprintfW(hex, L"%04lx", flags);
        record(std::wstring(hex) + L"\t" + (text ? text : L"(null)"));
        // Failed calls count too, so a voice past the limit keeps failing. The count is the
        // voice's own; a new voice starts again from 0.
        if (speakFails(++speaks_))
            return E_FAIL;
        // Stream numbers start at 1 and advance only for successful calls that ask for one.
        if (stream)
            *stream = ++streams_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetVoice(ISpObjectToken* token) override {
        // The voice holds one reference to its token: the old one is given back before the new one
        // is taken. A null token only clears the choice and writes no line.
        if (voice_)
            voice_->Release();
        voice_ = token;
        if (!voice_)
            return S_OK;
        voice_->AddRef();
        LPWSTR id = nullptr;
        // The id is allocated by the token and freed here. If it cannot be had, the token is still
        // kept, but no line is written.
        if (SUCCEEDED(token->GetId(&id))) {
            record(std::wstring(L"voice\t") + id);
            CoTaskMemFree(id);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetVoice(ISpObjectToken** token) override {
        if (!voice_)
            return SPERR_NOT_FOUND;
        voice_->AddRef();
        *token = voice_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetStatus(SPVOICESTATUS* status, LPWSTR* bookmark) override {
        if (status) {
            // Nothing is ever played, so a caller that polls finds the speech already done.
            ZeroMemory(status, sizeof *status);
            status->dwRunningState = SPRS_DONE;
        }
        if (bookmark)
            *bookmark = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE WaitUntilDone(ULONG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetRate(LONG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetVolume(USHORT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetInterest(ULONGLONG, ULONGLONG) override { return S_OK; }
    // Registering for notifications succeeds, here and in the methods below, but no event is ever
    // sent.
    HRESULT STDMETHODCALLTYPE SetNotifySink(ISpNotifySink*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetNotifyWindowMessage(HWND, UINT, WPARAM, LPARAM) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetNotifyCallbackFunction(SPNOTIFYCALLBACK*, WPARAM,
                                                        LPARAM) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetNotifyCallbackInterface(ISpNotifyCallback*, WPARAM,
                                                         LPARAM) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetNotifyWin32Event() override { return S_OK; }

    // The rest.
    HRESULT STDMETHODCALLTYPE WaitForNotifyEvent(DWORD) override { return E_NOTIMPL; }
    // The return type is a handle, so null takes the place of E_NOTIMPL.
    HANDLE STDMETHODCALLTYPE GetNotifyEventHandle() override { return nullptr; }
    HRESULT STDMETHODCALLTYPE GetEvents(ULONG, SPEVENT*, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetInfo(SPEVENTSOURCEINFO*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetOutput(IUnknown*, WINBOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetOutputObjectToken(ISpObjectToken**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetOutputStream(ISpStreamFormat**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Pause() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Resume() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SpeakStream(IStream*, DWORD, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Skip(LPCWSTR, LONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetPriority(SPVPRIORITY) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPriority(SPVPRIORITY*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetAlertBoundary(SPEVENTENUM) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAlertBoundary(SPEVENTENUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetRate(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVolume(USHORT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetSyncSpeakTimeout(ULONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetSyncSpeakTimeout(ULONG*) override { return E_NOTIMPL; }
    HANDLE STDMETHODCALLTYPE SpeakCompleteEvent() override { return nullptr; }
    HRESULT STDMETHODCALLTYPE IsUISupported(LPCWSTR, void*, ULONG, WINBOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DisplayUI(HWND, LPCWSTR, LPCWSTR, void*, ULONG) override {
        return E_NOTIMPL;
    }

private:
    std::atomic<ULONG> refs_{1};
    ULONG streams_ = 0;
    long speaks_ = 0;
    ISpObjectToken* voice_ = nullptr;
};

class Factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        // No AddRef here: the factory is static and its counts are constants, so no Release can
        // delete it.
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // One static factory for the life of the DLL.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* voice = new StandInVoice;
        const HRESULT result = voice->QueryInterface(riid, out);
        // A new voice has a count of 1; QueryInterface makes it 2 and this Release leaves 1, the
        // caller's. If the interface is refused, the count goes from 1 to 0 and the voice deletes
        // itself.
        voice->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory g_factory;

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) {
    if (clsid != CLSID_SpVoice)
        return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(riid, out);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    // S_FALSE keeps the DLL loaded while a voice lives, whose code would otherwise be unmapped
    // under its caller.
    return g_objects == 0 ? S_OK : S_FALSE;
}
