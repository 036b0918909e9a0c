// SPDX-License-Identifier: MIT
#pragma once

// The object names of the windows and their controls: the design's own names, kept for the
// tests and for tools that find controls by name. The constants name each one's role.

namespace vornask {

namespace form1 {
inline constexpr char Window[] = "Form1";
inline constexpr char DrawButton[] = "Command1";      // 抽签
inline constexpr char ClearListButton[] = "Command2"; // 清除列表
inline constexpr char DeleteButton[] = "Command3";    // 删除选中
inline constexpr char SettingsButton[] = "Command4";  // 设置
inline constexpr char AddButton[] = "Command5";       // 添加标签
inline constexpr char ClearNameButton[] = "Command6"; // 清除标签
inline constexpr char QuitButton[] = "Command7";      // 退出
inline constexpr char RollButton[] = "Command8";      // 开始 / 停止
inline constexpr char ExportButton[] = "Command9";    // 导出到txt
inline constexpr char WinnersCaption[] = "Label1";    // 中奖名单
inline constexpr char DrawnName[] = "Label2";         // the name drawn, in large type
inline constexpr char WinnersList[] = "List1";
inline constexpr char SpeedCaption[] = "Label3"; // 速度
inline constexpr char SpeedBox[] = "Text1";
// Below the buttons: the class in use, its size, the absent and, without repeats, who is left.
inline constexpr char StatusLine[] = "StatusLine";

// The window's right-click menu and its entries.
inline constexpr char Menu[] = "Form1Menu";
inline constexpr char ClassMenu[] = "ClassMenu";     // 班级: the classes, and what is done to them
inline constexpr char ClassEntry[] = "ClassEntry";   // each class, its text the class's name
inline constexpr char NewClassEntry[] = "NewClass";  // 新建班级…
inline constexpr char AbsentEntry[] = "AbsentToday"; // 今天缺席…
inline constexpr char EditRosterEntry[] = "EditRoster";
inline constexpr char WithoutRepeatsEntry[] = "WithoutRepeats";
inline constexpr char KeepOnTopEntry[] = "KeepOnTop";
inline constexpr char VoiceEntry[] = "Voice";           // 语音播报
inline constexpr char FullScreenEntry[] = "FullScreen"; // 全屏显示
inline constexpr char RollEntry[] = "RollKeys";
inline constexpr char AddEntry[] = "AddKeys";
} // namespace form1

namespace form2 {
inline constexpr char Window[] = "Form2";
inline constexpr char VersionCaption[] = "Label1";  // 软件版本：
inline constexpr char VersionText[] = "Label2";     // the version
inline constexpr char DownloadCaption[] = "Label3"; // 新版下载：
inline constexpr char DownloadLink[] = "Label4";    // 点击下载
} // namespace form2

// The window of 今天缺席….
namespace absent {
inline constexpr char Window[] = "AbsentWindow";
inline constexpr char PupilBox[] = "AbsentPupil"; // each pupil's check box, its text the entry
inline constexpr char Count[] = "AbsentCount";     // 缺席 N 人
} // namespace absent

} // namespace vornask
