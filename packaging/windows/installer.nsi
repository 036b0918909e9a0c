; SPDX-License-Identifier: MIT
; The Windows installer: the program and the teachers' guide into Program Files, a folder in
; the Start menu with both, a shortcut on the desktop (a choice, on by default), an entry in
; the system's list of programs and an uninstaller; its last page offers to start the program.
; /S installs and uninstalls silently, the desktop shortcut included.
; There is only ever one installation: installing into another folder removes the earlier one.
; While the program runs, neither the installer nor the uninstaller changes anything; with /S
; they then end with exit code 2, as after any file that could not be written or removed.
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=2.0 -DEXE=vornask-draw.exe -DICON=vornask-draw.ico
;            -DGUIDE=使用说明.txt -DOUTFILE=vornask-draw-2.0-setup.exe installer.nsi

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

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh

!define NAME "Vornask抽签"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VornaskDraw"
; The teachers' guide beside the program, and its name in the Start menu.
!define GUIDE_NAME "使用说明"
!define GUIDE_FILE "${GUIDE_NAME}.txt"
; The Start menu's folder of the program and the guide.
!define START_MENU "$SMPROGRAMS\${NAME}"
!define SHORTCUT "${START_MENU}\${NAME}.lnk"
!define GUIDE_SHORTCUT "${START_MENU}\${GUIDE_NAME}.lnk"
; Where the shortcut was before the Start menu had a folder for the program.
!define OLD_SHORTCUT "$SMPROGRAMS\${NAME}.lnk"
!define DESKTOP_SHORTCUT "$DESKTOP\${NAME}.lnk"
!define RUNNING "${NAME} 正在运行，请先关闭后再继续。"
; The exit code of a run that changed nothing or could not finish.
!define FAILED 2

Name "${NAME}"
OutFile "${OUTFILE}"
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

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

; What is installed: the program, always, and the desktop shortcut, unless unticked.
!define MUI_PAGE_HEADER_TEXT "选择要安装的内容"
!define MUI_PAGE_HEADER_SUBTEXT "${NAME} 总会装上；不要桌面快捷方式时，取消它前面的勾。"
!define MUI_COMPONENTSPAGE_TEXT_TOP "勾选要安装的内容，然后点击 [下一步(N)] 继续。"
!define MUI_COMPONENTSPAGE_TEXT_COMPLIST "要安装的内容："
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Never shown with /S, so a silent installation starts nothing.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "运行 ${NAME}"
!define MUI_FINISHPAGE_RUN_FUNCTION VornaskStart
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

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

; Puts the folder that holds PATH into OUT ("C:\A" for "C:\A\B", "C:" for "C:\A"); empty when
; there is none. Uses $9.
!macro VORNASK_PARENT PATH OUT
    StrCpy ${OUT} "${PATH}"
    ${Do}
        StrCpy $9 ${OUT} 1 -1
        StrCpy ${OUT} ${OUT} -1
        ${IfThen} $9 == "\" ${|} ${ExitDo} ${|}
    ${LoopUntil} ${OUT} == ""
!macroend

; Removes the installation in folder DIR: for the uninstaller its own, for the installer an
; earlier one elsewhere. The program goes first and the entry in the list of programs last, so
; that whatever stays can still be uninstalled from there. The shortcuts and the entry are that
; installation's unless the entry names another folder. Only an empty folder goes: an export
; written beside the program stays. So do the folders above it that the installer made (the
; entry names the top one), each only while empty.
!macro VORNASK_REMOVE DIR
    !insertmacro VORNASK_REQUIRE_CLOSED "${DIR}"
    !insertmacro VORNASK_DELETE "${DIR}\vornask-draw.exe"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $2 ""
    ${If} $1 == ""
    ${OrIf} $1 == "${DIR}"
        StrCpy $1 "own"
        ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "MadeFolder"
        !insertmacro VORNASK_DELETE "${SHORTCUT}"
        !insertmacro VORNASK_DELETE "${GUIDE_SHORTCUT}"
        !insertmacro VORNASK_DELETE "${OLD_SHORTCUT}"
        !insertmacro VORNASK_DELETE "${DESKTOP_SHORTCUT}"
        RMDir "${START_MENU}"
    ${EndIf}
    !insertmacro VORNASK_DELETE "${DIR}\${GUIDE_FILE}"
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
    ; $2, the top folder made, counts only if it holds DIR.
    StrLen $3 $2
    StrCpy $4 "${DIR}" $3
    StrCpy $5 "${DIR}" 1 $3
    ${If} $2 != ""
    ${AndIf} $4 == $2
    ${AndIf} $5 == "\"
        StrCpy $4 "${DIR}"
        ${Do}
            !insertmacro VORNASK_PARENT $4 $4
            StrLen $5 $4
            ${IfThen} $5 < $3 ${|} ${ExitDo} ${|}
            RMDir $4
        ${LoopUntil} ${FileExists} "$4\*.*"
    ${EndIf}
!macroend

; Why PATH cannot be the installation's folder, into $R9; empty when it can. A folder is given
; whole, from its drive letter on; not a drive itself, not a file, not a network folder (the
; program is for this computer), and with no character a folder's name cannot have. Uses
; $R6 to $R9.
!define WHOLE_PATH "要写出完整的位置，从盘符写起，例如 C:\${NAME}。"
Function VornaskFolderProblem
    Exch $R8
    StrCpy $R9 ""
    ; A character no folder's name has, or a colon past the drive letter.
    StrCpy $R6 0
    ${Do}
        StrCpy $R7 $R8 1 $R6
        ${IfThen} $R7 == "" ${|} ${ExitDo} ${|}
        ${If} $R7 == ":"
        ${AndIf} $R6 != 1
            StrCpy $R7 "*"
        ${EndIf}
        ${If} $R7 == '"'
        ${OrIf} $R7 == "*"
        ${OrIf} $R7 == "?"
        ${OrIf} $R7 == "<"
        ${OrIf} $R7 == ">"
        ${OrIf} $R7 == "|"
        ${OrIf} $R7 == "/"
        ${OrIf} $R7 == "$\t"
            StrCpy $R9 "文件夹的名字里有不能用的符号。"
        ${EndIf}
        IntOp $R6 $R6 + 1
    ${Loop}
    StrCpy $R6 $R8 2
    StrCpy $R7 $R8 2 1
    ${If} $R9 != ""
    ${ElseIf} $R8 == ""
        StrCpy $R9 "没有写明要安装到哪个文件夹。"
    ${ElseIf} $R6 == "\\"
        StrCpy $R9 "不能装在别的电脑上的文件夹里，要写这台电脑上的位置。"
    ${ElseIf} $R7 != ":\"
        StrCpy $R9 "${WHOLE_PATH}"
    ${Else}
        ; The drive letter.
        StrCpy $R6 $R8 1
        StrCpy $R7 "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        ${Do}
            StrCpy $R9 $R7 1
            StrCpy $R7 $R7 "" 1
            ${IfThen} $R9 == $R6 ${|} ${ExitDo} ${|}
        ${LoopUntil} $R9 == ""
        ${If} $R9 == ""
            StrCpy $R9 "${WHOLE_PATH}"
        ${ElseIf} $R8 == "$R6:\"
            StrCpy $R9 "不能直接装进磁盘，要写其中的一个文件夹，例如 C:\${NAME}。"
        ${ElseIf} ${FileExists} "$R8"
        ${AndIfNot} ${FileExists} "$R8\*.*"
            StrCpy $R9 "这是一个文件，不是文件夹。"
        ${Else}
            StrCpy $R9 ""
        ${EndIf}
    ${EndIf}
    Pop $R8
FunctionEnd

; The folder given with /D=, read from the command line as Windows passed it: NSIS itself takes
; only /D=C:\Folder, last and unquoted (blanks and all), and silently installs into the usual
; folder instead of one it cannot use. Scripts quote a path with blanks, "/D=C:\A B" or
; /D="C:\A B": those are taken too. A folder that cannot be used ends the installer with exit
; code FAILED before anything changed, saying why (with /S nothing is shown).
Function .onInit
    System::Call 'kernel32::GetCommandLineW() w .r0'
    ; Past the installer's own name, quoted or not.
    StrCpy $1 $0 1
    StrCpy $2 0
    StrCpy $3 " "
    ${If} $1 == '"'
        StrCpy $2 1
        StrCpy $3 '"'
    ${EndIf}
    ${Do}
        StrCpy $1 $0 1 $2
        ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
        IntOp $2 $2 + 1
    ${LoopUntil} $1 == $3
    StrCpy $0 $0 "" $2
    StrCpy $0 " $0"
    ; The first /D=, quoted or not.
    StrCpy $2 0
    StrCpy $4 ""
    ${Do}
        StrCpy $1 $0 4 $2
        ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
        ${If} $1 == " /D="
            IntOp $2 $2 + 4
            StrCpy $4 "plain"
            ${ExitDo}
        ${EndIf}
        StrCpy $1 $0 5 $2
        ${If} $1 == ' "/D='
            IntOp $2 $2 + 5
            StrCpy $4 "quoted"
            ${ExitDo}
        ${EndIf}
        IntOp $2 $2 + 1
    ${Loop}
    ${If} $4 == ""
        Return
    ${EndIf}
    ; The rest of the line, without the blanks after it.
    StrCpy $0 $0 "" $2
    ${Do}
        StrCpy $1 $0 1 -1
        ${IfThen} $1 != " " ${|} ${ExitDo} ${|}
        StrCpy $0 $0 -1
    ${Loop}
    ; Its quotes: "/D=C:\A B" ends with one, /D="C:\A B" has both. A quote left open is kept,
    ; a character no folder has.
    StrCpy $1 $0 1
    ${If} $4 == "plain"
    ${AndIf} $1 == '"'
        StrCpy $0 $0 "" 1
        StrCpy $4 "quoted"
    ${EndIf}
    StrCpy $1 $0 1 -1
    ${If} $4 == "quoted"
        ${If} $1 == '"'
            StrCpy $0 $0 -1
        ${Else}
            StrCpy $0 '"$0'
        ${EndIf}
    ${EndIf}
    ; C:\Folder\ is C:\Folder.
    ${Do}
        StrCpy $1 $0 1 -1
        StrLen $2 $0
        ${IfThen} $1 != "\" ${|} ${ExitDo} ${|}
        ${IfThen} $2 <= 3 ${|} ${ExitDo} ${|}
        StrCpy $0 $0 -1
    ${Loop}
    Push $0
    Call VornaskFolderProblem
    ${If} $R9 != ""
        ${If} $0 == ""
            MessageBox MB_OK|MB_ICONSTOP "无法安装：$R9" /SD IDOK
        ${Else}
            MessageBox MB_OK|MB_ICONSTOP "无法安装到“$0”：$R9" /SD IDOK
        ${EndIf}
        SetErrorLevel ${FAILED}
        Quit
    ${EndIf}
    StrCpy $INSTDIR $0
FunctionEnd

; The folder page's 安装 stays greyed for a folder the installer cannot use.
Function .onVerifyInstDir
    Push $INSTDIR
    Call VornaskFolderProblem
    ${If} $R9 != ""
        Abort
    ${EndIf}
FunctionEnd

; Started from the last page by Explorer, so that it runs as the user signed in rather than with
; the installer's administrator rights, with which it could write into its own folder in
; Program Files and would keep its export there.
Function VornaskStart
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\vornask-draw.exe"'
FunctionEnd

Section "${NAME}" VORNASK_PROGRAM
    SectionIn RO
    SetShellVarContext all
    ; The folders above INSTDIR that are not there yet are the installer's to remove again:
    ; the top one, into $R2, is recorded. Installed again into the same folder, the one
    ; recorded then stays.
    StrCpy $R2 ""
    !insertmacro VORNASK_PARENT $INSTDIR $R3
    ${DoUntil} $R3 == ""
        ${IfThen} ${FileExists} "$R3\*.*" ${|} ${ExitDo} ${|}
        StrCpy $R2 $R3
        !insertmacro VORNASK_PARENT $R3 $R3
    ${Loop}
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
    File "/oname=${GUIDE_FILE}" "${GUIDE}"
    !insertmacro VORNASK_CHECK "无法写入 $INSTDIR\${GUIDE_FILE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    !insertmacro VORNASK_CHECK "无法写入 $INSTDIR\uninstall.exe"
    CreateDirectory "${START_MENU}"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\vornask-draw.exe" "" "$INSTDIR\vornask-draw.exe" 0
    !insertmacro VORNASK_CHECK "无法创建 ${SHORTCUT}"
    CreateShortcut "${GUIDE_SHORTCUT}" "$INSTDIR\${GUIDE_FILE}"
    !insertmacro VORNASK_CHECK "无法创建 ${GUIDE_SHORTCUT}"
    !insertmacro VORNASK_DELETE "${OLD_SHORTCUT}"
    ; Made again below when it is chosen.
    !insertmacro VORNASK_DELETE "${DESKTOP_SHORTCUT}"
SectionEnd

Section "桌面快捷方式" VORNASK_DESKTOP
    ClearErrors
    CreateShortcut "${DESKTOP_SHORTCUT}" "$INSTDIR\vornask-draw.exe" "" "$INSTDIR\vornask-draw.exe" 0
    !insertmacro VORNASK_CHECK "无法创建 ${DESKTOP_SHORTCUT}"
SectionEnd

; The entry in the list of programs, last.
Section "-"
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
    ${If} $R2 != ""
        WriteRegStr HKLM "${UNINSTALL_KEY}" "MadeFolder" "$R2"
    ${EndIf}
    !insertmacro VORNASK_CHECK "无法把 ${NAME} 写入程序列表"
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    !insertmacro VORNASK_REMOVE "$INSTDIR"
SectionEnd
