// The accessible interfaces of the day grid and its day cells.
#include "kestin/popups/daygridaccessible.h"

#include "kestin/popups/daygrid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace Kestin {

namespace {

// One day of the grid; it has no widget of its own.
class DayCellAccessible : public QAccessibleInterface
{
public:
    // The cell keeps only the grid and its cell number; name, value, place and state are read from
    // the grid each time, so the same interface follows whatever month is shown.
    DayCellAccessible(DayGrid *grid, int cell)
        : m_grid(grid)
        , m_cell(cell)
    {
    }

    // The QPointer turns null when the grid is destroyed, and this check then marks the cell
    // invalid.
    bool isValid() const override { return m_grid; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_grid)
            return QString();
        // The name is the cell's tip text, the spoken date; the value is the bare day number.
        if (t == QAccessible::Name)
            return m_grid->month().tipText(m_cell);
        if (t == QAccessible::Value)
            return QString::number(m_grid->month().dayOfCell(m_cell));
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_grid)
            return QRect();
        const QRect cell = m_grid->cellRect(m_cell);
        // Assistive tools expect screen coordinates, so the cell's top-left is mapped to global
        // and its size kept.
        return {m_grid->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = m_grid && m_grid->month().selectedCell() == m_cell;
        // Focus is reported only for the selected day, and only while the grid itself has keyboard
        // focus.
        state.focused = state.selected && m_grid->hasFocus();
        return state;
    }

private:
    QPointer<DayGrid> m_grid;
    int m_cell;
};

// The grid as a table of the cells that show a day, in their order.
class DayGridAccessible : public QAccessibleWidget
{
public:
    // The role is set to Table, with the accessible name "Kalender".
    explicit DayGridAccessible(DayGrid *grid)
        : QAccessibleWidget(grid, QAccessible::Table, QStringLiteral("Kalender"))
    {
    }

    ~DayGridAccessible() override
    {
        // The cell interfaces were registered with QAccessible, which owns them, so they are
        // removed by id here.
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Only cells that show a day are children, so child 0 is the first of the month, not the first
    // grid cell.
    int childCount() const override { return int(dayCells().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<int> cells = dayCells();
        if (index < 0 || index >= cells.size())
            return nullptr;
        const int cell = cells[index];
        // The cache is keyed by cell number, not child index, so a cell gets one registered
        // interface however often it is asked for.
        if (!m_cells.contains(cell))
            m_cells.insert(cell, QAccessible::registerAccessibleInterface(new DayCellAccessible(grid(), cell)));
        return QAccessible::accessibleInterface(m_cells.value(cell));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            // This compares interface pointers and creates each child's interface as it goes.
            if (this->child(index) == child)
                return index;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A blank cell or a gap gives −1 or a cell missing from dayCells, and so no child.
        const int cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        const int index = dayCells().indexOf(cell);
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // With the grid unfocused no day counts as focused, matching DayCellAccessible::state.
        if (!grid()->hasFocus())
            return nullptr;
        const int index = dayCells().indexOf(grid()->month().selectedCell());
        return index >= 0 ? child(index) : nullptr;
    }

private:
    // The factory below builds this interface only for a DayGrid, so the widget is always one.
    DayGrid *grid() const { return static_cast<DayGrid *>(widget()); }
    QList<int> dayCells() const
    {
        QList<int> cells;
        for (int cell = 0; cell < MonthGrid::CellCount; ++cell) {
            if (grid()->month().dayOfCell(cell) != 0)
                cells << cell;
        }
        return cells;
    }

    // The cells' interfaces, made when first asked for and kept while the grid lives.
    mutable QHash<int, QAccessible::Id> m_cells;
};

QAccessibleInterface *dayGridInterface(const QString &, QObject *object)
{
    // The class name is not checked; qobject_cast decides. Other objects get nullptr, so Qt goes
    // on to its other factories.
    if (auto *grid = qobject_cast<DayGrid *>(object))
        return new DayGridAccessible(grid);
    return nullptr;
}

} // namespace

void InstallDayGridAccessibility()
{
    // The static local runs its initialiser only once per process, even if called from several
    // threads.
    static const bool installed = [] {
        QAccessible::installFactory(dayGridInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Kestin
