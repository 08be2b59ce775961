// The property values of a newly placed roTextBox. A saved control takes them for every
// property its bag does not hold, and a value equal to its default is not saved, so
// each is written here once for the control's fields, its loading and its saving.
// The font's default is the host's ambient font, which only the host knows.
#pragma once

#include "kestin/rules/kestinenums.h"
#include "platform/olecolor.h"

#include <QImage>
#include <QString>

namespace Kestin::roTextBoxDefault {

inline const QString Text = QStringLiteral("Text1");
inline constexpr rsFormat Format = rsText;
inline constexpr int Nachkomma = 2;
inline constexpr int MaxLength = 0; // no limit
inline constexpr qint32 Min = 0;
inline constexpr qint32 Max = 32767;
inline const QString Mask;
inline constexpr rsAlignment Alignment = rsLinks;
inline constexpr bool MultiLine = false;
inline constexpr bool AutoSelect = true;
inline constexpr bool AlwaysUpper = false;
inline constexpr bool PopUpCalender = true;
inline constexpr bool PopUpCalculator = true;
inline constexpr bool PopUpFloskel = true;
inline const QString FloskelFile;
inline constexpr bool FloskelReplace = true;
inline const QString Waehrung = QStringLiteral("DM");
inline const QString EuroFaktor = QStringLiteral("1,95583");
inline constexpr bool ShowButton = false;
inline const QImage Picture; // PictureUp, PictureDown and MouseIcon: none
inline const QString ToolTipButton;
inline const QString HelpFile;
inline constexpr bool Enabled = true;
inline constexpr quint32 BackColor = SystemColor::WindowBackground;
inline constexpr quint32 ForeColor = SystemColor::WindowText;
inline constexpr int MousePointer = 0; // the editor's own pointer
inline constexpr bool Locked = false;
inline const QString PasswordChar;
inline constexpr int SelStart = 0;
inline constexpr int SelLength = 0;
inline const QString SelText;
inline const QString LinkTopic;
inline const QString LinkItem;
inline constexpr int LinkMode = 0;
inline constexpr int LinkTimeout = 50;
inline constexpr int WhatsThisHelpID = 0;
inline constexpr int OLEDragMode = 0; // no dragging out
inline constexpr int OLEDropMode = 0; // no drops

} // namespace Kestin::roTextBoxDefault
