// roTextBox's colours in Qt Designer's property editor. The control keeps BackColor and
// ForeColor as the hosts' 32-bit numbers (0x00BBGGRR, or 0x800000nn for a colour of the
// desktop scheme), and that number is what a form stores. Beside each number the sheet
// offers the same colour as a colour ("BackColor (Farbe)"), which Designer edits with its
// colour picker and which writes the number back; it is never stored itself.
//
// The sheet wraps the property sheet Designer keeps for the widget and passes everything
// else through to it.
#pragma once

#include <QColor>
#include <QHash>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionFactory>

class QDesignerFormEditorInterface;

namespace Kestin {

class ColorPropertySheet : public QObject, public QDesignerPropertySheetExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerPropertySheetExtension)

public:
    ColorPropertySheet(QWidget *box, QDesignerPropertySheetExtension *designerSheet, QObject *parent);

    int count() const override;
    int indexOf(const QString &name) const override;
    QString propertyName(int index) const override;
    QString propertyGroup(int index) const override;
    void setPropertyGroup(int index, const QString &group) override;
    bool hasReset(int index) const override;
    bool reset(int index) override;
    bool isVisible(int index) const override;
    void setVisible(int index, bool visible) override;
    bool isAttribute(int index) const override;
    void setAttribute(int index, bool attribute) override;
    QVariant property(int index) const override;
    void setProperty(int index, const QVariant &value) override;
    bool isChanged(int index) const override;
    void setChanged(int index, bool changed) override;
    bool isEnabled(int index) const override;

private:
    static constexpr int ColorEntryCount = 2; // BackColor and ForeColor

    // The colour entry's place among the colour entries, or -1 for the widget's own entries.
    int colorEntry(int index) const;
    int numberIndex(int colorEntry) const;

    QWidget *m_box;
    QDesignerPropertySheetExtension *m_sheet;
    // Per colour entry: the numbers it replaced, by the colour each stood for.
    QHash<QRgb, uint> m_replacedNumbers[ColorEntryCount];
};

// Creates the sheet for every roTextBox, around the one Designer would create.
class ColorPropertySheetFactory : public QExtensionFactory
{
    Q_OBJECT

public:
    using QExtensionFactory::QExtensionFactory;

    QObject *extension(QObject *object, const QString &iid) const override;

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;

private:
    // Set while Designer's own sheet is asked for, which this factory then leaves to others.
    mutable bool m_askingDesigner = false;
};

} // namespace Kestin
