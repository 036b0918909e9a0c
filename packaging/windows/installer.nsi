; SPDX-License-Identifier: MIT
; The Windows installer: the program into Program Files, a Start-menu shortcut, an entry in
; the system's list of programs and an uninstaller. /S installs and uninstalls silently.
; There is only ever one installation: installing into another folder removes the earlier one.
; While the program runs, neither the installer nor the uninstaller changes anything; with /S
; they then end with exit code 2, as after any file that could not be written or removed.
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.0 -DEXE=vornask-draw.exe -DICON=vornask-draw.ico
;            -DOUTFILE=vornask-draw-2.0-setup.exe installer.nsi

Unicode true
; A 32-bit installer for the 32-bit program, which runs on 32- and 64-bit Windows alike: into
; the Program Files of 32-bit programs (Program Files (x86) on 64-bit Windows) and the registry
; view they see.
Target x86-unicode
; lzma makes the smallest installer; -DCOMPRESSOR=zlib a quicker one, for the tests.
!ifndef COMPRESSOR
    !define COMPRESSOR "/SOLID lzma"
!endif
SetCompressor ${COMPRESSOR}
ManifestDPIAware true

!include LogicLib.nsh
!include x64.nsh

!define NAME "Vornask抽签"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VornaskDraw"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"
!define RUNNING "${NAME} 正在运行，请先关闭后再继续。"
; The exit code of a run that changed nothing or could not finish.
!define FAILED 2

Name "${NAME}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "${NAME} ${VERSION}"
InstallDir "$PROGRAMFILES32\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=2052 "ProductName" "${NAME}"
VIAddVersionKey /LANG=2052 "FileDescription" "${NAME} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "Vornask"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Ends the run with exit code FAILED when a file or the entry could not be written or removed,
; saying which; the window then closes, rather than show NSIS's ": 完成" over the failure.
!macro VORNASK_FAIL TEXT
    !ifdef __UNINSTALL__
        MessageBox MB_OK|MB_ICONSTOP "卸载未完成：${TEXT}" /SD IDOK
    !else
        MessageBox MB_OK|MB_ICONSTOP "安装未完成：${TEXT}" /SD IDOK
    !endif
    SetErrorLevel ${FAILED}
    Quit
!macroend

; Ends the run as VORNASK_FAIL does if the instructions since ClearErrors went wrong.
!macro VORNASK_CHECK TEXT
    ${If} ${Errors}
        !insertmacro VORNASK_FAIL "${TEXT}"
    ${EndIf}
!macroend

; Goes on only once the program in folder DIR is not running. Windows lets a running .exe be
; renamed but not deleted nor opened for writing, so the program file is opened for writing
; (and closed unchanged) to find out. Asks again until it is closed; Cancel, and /S, end the run
; with exit code FAILED.
!macro VORNASK_REQUIRE_CLOSED DIR
    ${Do}
        ${IfNot} ${FileExists} "${DIR}\vornask-draw.exe"
            ${Break}
        ${EndIf}
        ClearErrors
        FileOpen $0 "${DIR}\vornask-draw.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${RUNNING}" /SD IDCANCEL IDRETRY`
            SetErrorLevel ${FAILED}
            Quit
        ${EndIf}
    ${Loop}
!macroend

; Deletes FILE, and ends the run if it is still there.
!macro VORNASK_DELETE FILE
    Delete "${FILE}"
    ${If} ${FileExists} "${FILE}"
        !insertmacro VORNASK_FAIL "无法删除 ${FILE}"
    ${EndIf}
!macroend

; Removes the installation in folder DIR: for the uninstaller its own, for the installer an
; earlier one elsewhere. The program goes first and the entry in the list of programs last, so
; that whatever stays can still be uninstalled from there. The shortcut and the entry are that
; installation's unless the entry names another folder. Only an empty folder goes: an export
; written beside the program stays.
!macro VORNASK_REMOVE DIR
    !insertmacro VORNASK_REQUIRE_CLOSED "${DIR}"
    !insertmacro VORNASK_DELETE "${DIR}\vornask-draw.exe"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == ""
    ${OrIf} $1 == "${DIR}"
        StrCpy $1 "own"
        !insertmacro VORNASK_DELETE "${SHORTCUT}"
    ${EndIf}
    !insertmacro VORNASK_DELETE "${DIR}\uninstall.exe"
    ${If} $1 == "own"
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
        ClearErrors
        ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "DisplayName"
        ${IfNot} ${Errors}
            !insertmacro VORNASK_FAIL "无法从程序列表中删除 ${NAME}"
        ${EndIf}
    ${EndIf}
    RMDir "${DIR}"
!macroend

Section
    SetShellVarContext all
    ; One installation only: one recorded in another folder goes first, but only once neither
    ; program runs and the new folder is there, so that a refusal leaves both as they were.
    ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $R0 == $INSTDIR
        StrCpy $R0 ""
    ${EndIf}
    ; So does the 64-bit program that version 2.0 was at first, recorded where 64-bit programs
    ; are.
    StrCpy $R1 ""
    ${If} ${RunningX64}
        SetRegView 64
        ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        SetRegView 32
    ${EndIf}
    !insertmacro VORNASK_REQUIRE_CLOSED "$INSTDIR"
    ${If} $R0 != ""
        !insertmacro VORNASK_REQUIRE_CLOSED "$R0"
    ${EndIf}
    ${If} $R1 != ""
        !insertmacro VORNASK_REQUIRE_CLOSED "$R1"
    ${EndIf}
    ClearErrors
    SetOutPath "$INSTDIR"
    !insertmacro VORNASK_CHECK "无法创建 $INSTDIR"
    ${If} $R0 != ""
        !insertmacro VORNASK_REMOVE "$R0"
    ${EndIf}
    ${If} $R1 != ""
        SetRegView 64
        ${If} $R1 == $INSTDIR
            ; Its files are replaced below; only its entry goes.
            DeleteRegKey HKLM "${UNINSTALL_KEY}"
        ${Else}
            !insertmacro VORNASK_REMOVE "$R1"
        ${EndIf}
        SetRegView 32
    ${EndIf}

    ; Recorded only once every file is in place.
    ClearErrors
    File "/oname=vornask-draw.exe" "${EXE}"
    !insertmacro VORNASK_CHECK "无法写入 $INSTDIR\vornask-draw.exe"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    !insertmacro VORNASK_CHECK "无法写入 $INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\vornask-draw.exe" "" "$INSTDIR\vornask-draw.exe" 0
    !insertmacro VORNASK_CHECK "无法创建 ${SHORTCUT}"

    ClearErrors
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vornask-draw.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Vornask"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KIB}
    !insertmacro VORNASK_CHECK "无法把 ${NAME} 写入程序列表"
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    !insertmacro VORNASK_REMOVE "$INSTDIR"
SectionEnd
