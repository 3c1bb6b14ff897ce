/*
 * Draws one month as a grid and lets the user choose a day by mouse or arrow keys. date_ is both
 * the chosen day and the source of the month shown, so moving into another month changes the whole
 * grid. Both kinds of input end in setDate, which closes the editor, repaints and then emits
 * onChange. Holiday names and memo lines are not kept here but asked for on each paint, so an
 * owner whose memos change must call update().
 */
#include "ui/calendar/MonthCalendar.h"
#include "core/calendar/CalendarLayout.h"
#include "core/base/DateTime.h"
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

namespace {
// Qt tries the families in this order, so the later names serve systems without the first.
QFont gulimChe(int points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("굴림체"), QStringLiteral("GulimChe"), QStringLiteral("NanumGothicCoding"),
                   QStringLiteral("NanumGothic")});
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

QFont dayNumberFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    f.setPointSize(20);
    f.setBold(true);
    return f;
}

// Weekday of a column: 0 = Sunday .. 6 = Saturday.
int weekdayOfColumn(int column, int startOfWeek) { return (column + startOfWeek) % 7; }
}

MonthCalendar::MonthCalendar(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Set directly and not through setDate, so useCurrentDate stays true and no onChange is
    // emitted.
    date_ = Clock::now().date();
    memoEditor = new QPlainTextEdit(this);
    QPalette pal = memoEditor->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase)); // the info-background colour
    memoEditor->setPalette(pal);
    memoEditor->setFrameShape(QFrame::NoFrame);
    memoEditor->setFont(gulimChe(9, false));
    memoEditor->hide();
}

void MonthCalendar::setDate(const QDate& day) {
    // Choosing the day already chosen does nothing, so a click on its cell does not close an open
    // editor.
    if (!day.isValid() || day == date_) return;
    useCurrentDate = false;
    setEditing(false);
    date_ = day;
    update();
    // Emitted last, so listeners already see the new date with editing off.
    emit onChange();
}

void MonthCalendar::setEditing(bool on) {
    // Without this, a second setEditing(true) would reload the stored memo over what has been
    // typed.
    if (on == editing_) return;
    editing_ = on;
    if (on) {
        memoEditor->setPlainText(memoOf ? memoOf(date_).join(u'\n') : QString());
        placeEditor();
        memoEditor->show();
        memoEditor->setFocus();
        memoEditor->moveCursor(QTextCursor::End);
    } else {
        memoEditor->hide();
        // The hidden editor gives the focus back, so that arrow keys move the day again.
        setFocus();
    }
}

int MonthCalendar::weeks() const { return CalendarLayout::weeksShown(date_.year(), date_.month(), firstWeekday); }

// The 4 pixels taken off each row make room for the header: five rows give up 20, exactly
// HeaderHeight, and six give up 24.
int MonthCalendar::rowHeight() const { return height() / weeks() - 4; }

QRect MonthCalendar::cellRect(int row, int column) const {
    const int w = width() / 7;
    // The last column takes the rest of the division: at a width of 1000, six columns are 142 wide
    // and the last is 148.
    const int cw = column == 6 ? width() - 6 * w : w;
    if (row == 0) return QRect(column * w, 0, cw, HeaderHeight);
    return QRect(column * w, HeaderHeight + (row - 1) * rowHeight(), cw, rowHeight());
}

QRect MonthCalendar::dayRect(const QDate& day) const {
    const int cell = CalendarLayout::cellOfDay(day, firstWeekday);
    // Cells count from 0 across the weeks, and the header is row 0: cell 9 is row 2, column 2.
    return cellRect(cell / 7 + 1, cell % 7);
}

// The reverse of cellRect for the week rows. A rowHeight() of 0 or less, in a very low window,
// returns early to avoid a division by zero.
QDate MonthCalendar::dayAt(const QPoint& p) const {
    if (p.y() < HeaderHeight || rowHeight() <= 0) return {};
    const int row = (p.y() - HeaderHeight) / rowHeight();
    // The clamp covers the wider last column: at a width of 1000, x = 998 gives 998 / 142 = 7,
    // which becomes 6. The inner max avoids dividing by zero when the width is below 7.
    const int column = std::min(6, p.x() / std::max(1, width() / 7));
    // Points in the leftover strip below the last week belong to no day.
    if (row >= weeks()) return {};
    const int day = CalendarLayout::dayInCell(date_.year(), date_.month(), row, column, firstWeekday);
    return day ? QDate(date_.year(), date_.month(), day) : QDate();
}

// Shared by drawDay and placeEditor, so that the editor opens where the memo lines were drawn.
int MonthCalendar::memoTop(const QRect& cell) const { return cell.top() + QFontMetrics(dayNumberFont()).height() + 5; }

void MonthCalendar::placeEditor() {
    const QRect cell = dayRect(date_);
    const int top = memoTop(cell);
    // QRect::bottom() is the last row inside the cell, hence the + 1. At least 10 pixels remain
    // even if the day number fills the cell.
    memoEditor->setGeometry(cell.left(), top, cell.width(), std::max(10, cell.bottom() + 1 - top));
}

void MonthCalendar::resizeEvent(QResizeEvent*) {
    if (editing_) placeEditor();
}

void MonthCalendar::drawHeader(QPainter& p, int column) {
    const QRect r = cellRect(0, column);
    // Colours and names follow the weekday, not the column: with firstWeekday 1, column 6 gives (6
    // + 1) % 7 = 0, a red Sunday.
    const int weekday = weekdayOfColumn(column, firstWeekday);
    p.fillRect(r, palette().button());
    p.setFont(gulimChe(12, true));
    p.setPen(weekday == 0 ? QColor(Qt::red) : weekday == 6 ? QColor(Qt::blue) : palette().buttonText().color());
    // Qt counts Monday 1 .. Sunday 7.
    const QString name = QLocale(QLocale::Korean, QLocale::SouthKorea).dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
    p.drawText(r.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, name);
    p.setPen(Qt::black);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    if (column == 0) p.drawLine(r.topLeft(), r.bottomLeft());
    if (column == 6) p.drawLine(r.topRight(), r.bottomRight());
}

// Here row 0 is the first week, while cellRect counts the header as row 0, hence row + 1. Cells
// without a day get just a background and a border.
void MonthCalendar::drawDay(QPainter& p, int row, int column) {
    const QRect r = cellRect(row + 1, column);
    const int number = CalendarLayout::dayInCell(date_.year(), date_.month(), row, column, firstWeekday);
    const QDate day = number ? QDate(date_.year(), date_.month(), number) : QDate();
    const bool selected = day.isValid() && day == date_;
    p.fillRect(r, selected ? palette().highlight() : palette().base());
    p.setPen(palette().mid().color());
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's width and height, so it
    // is shrunk to stay inside the cell.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (!day.isValid()) return;

    const std::optional<QString> holiday = holidayOf ? holidayOf(day) : std::nullopt;
    const int weekday = weekdayOfColumn(column, firstWeekday);
    QColor text = selected ? palette().highlightedText().color() : palette().text().color();
    // Tested before Saturday, so a holiday on a Saturday takes the holiday colour. The chosen day
    // uses other shades because it stands on the highlight colour.
    if (weekday == 0 || holiday) text = selected ? QColor(Qt::magenta) : QColor(Qt::red);
    else if (weekday == 6) text = selected ? QColor(Qt::cyan) : QColor(Qt::blue);

    const QFont numberFont = dayNumberFont();
    p.setFont(numberFont);
    p.setPen(text);
    const QString digits = QString::number(number);
    // drawText takes the baseline, so the ascent is added to get from the top edge to it.
    p.drawText(r.left() + 3, r.top() + 3 + QFontMetrics(numberFont).ascent(), digits);

    const QFont small = gulimChe(9, false);
    const QFontMetrics sm(small);
    p.setFont(small);
    if (holiday) {
        p.setPen(selected ? palette().highlightedText().color() : palette().windowText().color());
        const int x = r.left() + 3 + QFontMetrics(numberFont).horizontalAdvance(digits) + 10;
        p.drawText(x, r.top() + 13 + sm.ascent(), *holiday);
    }

    // While the chosen day is edited, its stored lines are left out, as the editor lies over them.
    if (memoOf && !(editing_ && selected)) {
        const QStringList lines = memoOf(day);
        const QRect clip(r.left() + 3, memoTop(r), r.width() - 6, r.bottom() - 3 - memoTop(r));
        p.save();
        p.setClipRect(clip);
        p.setPen(selected ? palette().highlightedText().color() : palette().text().color());
        int y = clip.top();
        for (const QString& line : lines) {
            if (y > clip.bottom()) break;
            p.drawText(clip.left(), y + sm.ascent(), line);
            y += sm.height() + 1;
        }
        // Lifts the memo clip, which would otherwise cut off the frame drawn for today below.
        p.restore();
    }

    if (day == Clock::now().date()) {
        p.setPen(QPen(QColor(Qt::magenta), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(r.left() + 2, r.top() + 3), QPoint(r.left() + 40, r.top() + 30)));
    }
}

void MonthCalendar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Rounding can leave a strip below the last week that no cell paints.
    p.fillRect(rect(), palette().window());
    for (int c = 0; c < 7; ++c) drawHeader(p, c);
    for (int row = 0; row < weeks(); ++row)
        for (int c = 0; c < 7; ++c) drawDay(p, row, c);
}

void MonthCalendar::mousePressEvent(QMouseEvent* e) {
    // Taken even when ReadOnly, so Enter still reaches keyPressEvent.
    setFocus();
    if (ReadOnly) return;
    const QDate day = dayAt(e->position().toPoint());
    if (day.isValid()) setDate(day);
}

void MonthCalendar::keyPressEvent(QKeyEvent* e) {
    using CalendarMoves::Key;
    std::optional<Key> key;
    switch (e->key()) {
    case Qt::Key_Left: key = Key::Left; break;
    case Qt::Key_Right: key = Key::Right; break;
    case Qt::Key_Up: key = Key::Up; break;
    case Qt::Key_Down: key = Key::Down; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit enterPressed(); return;
    default: QWidget::keyPressEvent(e); return;
    }
    // key is set here, since Enter and unhandled keys have already returned. An arrow past the
    // month's edge turns the page, because date_ decides the month.
    if (!ReadOnly) setDate(CalendarMoves::arrow(date_, *key));
}
