// Lumiframe, the gradient label: fills its area with a two-colour gradient, draws its
// caption on top at any angle, placed left, centre or right and top, middle or bottom,
// can size itself to the turned caption, and opens a link when clicked.
//
// Hosts create it by the identifier "Lumivax.Lumiframe" (see platform/controlhost.h)
// or link the library and construct it. A constructed label has the values of a newly
// placed one; readProperties gives it those of a saved one.
//
// The label draws into an image of its own, which it shows; it draws only when a
// property that shows changes, when it is resized and on Refresh, never in answer to
// a paint request. A hidden label learns of a new size (and redraws) when it is shown. Colours are values 0x00BBGGRR or system colours 0x800000nn.
// Setters are named after the property (setURL, setHAlignment) because that is the
// name the form compiler derives from a property.
//
// Font is the widget's own font: a label that was never given one shows its
// container's font (the ambient font).
#pragma once

#include "lumivane/lumivane_export.h"
#include "platform/hostedcontrol.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace Lumivane {

class LumiframePrivate;

class LUMIVANE_EXPORT Lumiframe : public QWidget, public HostedControl
{
    Q_OBJECT
    Q_INTERFACES(HostedControl)

    Q_CLASSINFO("Description:Font", "The label's Font object.")
    Q_CLASSINFO("Description:AutoSize", "Indicates whether the control should resize itself to fit its Caption.")
    Q_CLASSINFO("Description:Caption", "The text displayed in the label.")
    Q_CLASSINFO("Description:HAlignment", "The control's horizontal alignment.")
    Q_CLASSINFO("Description:VAlignment", "The control's vertical alignment.")
    Q_CLASSINFO("Description:Escapement", "The angle at which the Caption is drawn.")
    Q_CLASSINFO("Description:StartColor", "The color to start drawing with.")
    Q_CLASSINFO("Description:EndColor", "The color to end drawing with.")
    Q_CLASSINFO("Description:Direction", "The direction in which to gradient.")
    Q_CLASSINFO("Description:ForeColor",
                "Returns/sets the foreground color used to display text and graphics in an object.")
    Q_CLASSINFO("Description:ShowAboutBox", "Shows you the About Box")
    // The member a design environment offers as the control's About entry.
    Q_CLASSINFO("AboutBox", "ShowAboutBox")

    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString URL READ url WRITE setURL)
    Q_PROPERTY(int StartColor READ startColor WRITE setStartColor)
    Q_PROPERTY(int EndColor READ endColor WRITE setEndColor)
    Q_PROPERTY(Veltrane_Direction Direction READ direction WRITE setDirection)
    Q_PROPERTY(double Escapement READ escapement WRITE setEscapement)
    Q_PROPERTY(Veltrane_HAlignment HAlignment READ hAlignment WRITE setHAlignment)
    Q_PROPERTY(Veltrane_VAlignment VAlignment READ vAlignment WRITE setVAlignment)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    // The same value as QWidget's font; design environments edit it there.
    Q_PROPERTY(QFont Font READ font WRITE setFont DESIGNABLE false)
    Q_PROPERTY(int ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(Veltrane_BorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)

public:
    enum Veltrane_HAlignment : qint32 {
        Left_Veltrane_HAlign = 0,
        Center_Veltrane_HAlign = 1,
        Right_Veltrane_HAlign = 2,
    };
    Q_ENUM(Veltrane_HAlignment)

    enum Veltrane_VAlignment : qint32 {
        Top_Veltrane_VAlign = 0,
        Middle_Veltrane_VAlign = 1,
        Bottom_Veltrane_VAlign = 2,
    };
    Q_ENUM(Veltrane_VAlignment)

    enum Veltrane_BorderStyle : qint32 {
        None_Veltrane_BorderStyle = 0,
        Fixed_Single_Veltrane_BorderStyle = 1,
    };
    Q_ENUM(Veltrane_BorderStyle)

    enum Veltrane_Direction : qint32 {
        Left_To_Right_Veltrane_Direction = 0,
        Top_To_Bottom_Veltrane_Direction = 1,
        UL_To_LR_Veltrane_Direction = 2,
        LL_To_UR_Veltrane_Direction = 3,
    };
    Q_ENUM(Veltrane_Direction)

    // The values of a newly placed label. A saved label takes them for the properties
    // its bag does not hold (the font excepted: it then keeps its container's font),
    // and a value equal to its default is not saved.
    static const QString DefaultCaption; // " Marrowby Orvenna"
    static const QString DefaultURL;     // no link
    static constexpr qint32 DefaultStartColor = 0xFFFFFF;
    static constexpr qint32 DefaultEndColor = 0xFF0000;
    static constexpr Veltrane_Direction DefaultDirection = Top_To_Bottom_Veltrane_Direction;
    static constexpr float DefaultEscapement = 0;
    static constexpr Veltrane_HAlignment DefaultHAlignment = Left_Veltrane_HAlign;
    static constexpr Veltrane_VAlignment DefaultVAlignment = Top_Veltrane_VAlign;
    static constexpr bool DefaultAutoSize = false;
    static constexpr qint32 DefaultForeColor = qint32(0x80000012); // system button text
    static constexpr Veltrane_BorderStyle DefaultBorderStyle = None_Veltrane_BorderStyle;

    explicit Lumiframe(QWidget *parent = nullptr);
    ~Lumiframe() override;

    // No property refuses a value: enumeration values out of range are kept as they
    // are (Direction and BorderStyle in 16 bits) and draw as the redraw says.
    QString caption() const;
    void setCaption(const QString &caption);
    QString url() const;
    void setURL(const QString &url);
    int startColor() const;
    void setStartColor(int color);
    int endColor() const;
    void setEndColor(int color);
    Veltrane_Direction direction() const;
    void setDirection(Veltrane_Direction direction);
    float escapement() const;
    void setEscapement(float degrees);
    Veltrane_HAlignment hAlignment() const;
    void setHAlignment(Veltrane_HAlignment alignment);
    Veltrane_VAlignment vAlignment() const;
    void setVAlignment(Veltrane_VAlignment alignment);
    bool autoSize() const;
    void setAutoSize(bool autoSize);
    int foreColor() const;
    void setForeColor(int color);
    Veltrane_BorderStyle borderStyle() const;
    void setBorderStyle(Veltrane_BorderStyle style);

    // The image the label has drawn: its client area when it was drawn, in device
    // pixels (the client area's size times the screen's device pixel ratio).
    const QImage &surfaceImage() const;

    // HostedControl
    void initProperties() override;
    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

    QSize sizeHint() const override;

public slots:
    void Refresh();
    // Hands URL to the desktop to open (browser, mail program or a document's
    // application); what happens then is the desktop's business and is not reported.
    void ExecuteUrl();
    // Shows the About dialog modally.
    void ShowAboutBox();

signals:
    void Click();
    void DblClick();
    // The saved form is out of date: the property with this persisted name changed.
    void propertyChanged(const QString &persistedName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<LumiframePrivate> const d;
};

} // namespace Lumivane
