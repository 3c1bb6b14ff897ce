#pragma once
// MonthCalendar: a month on a wall calendar. Seven columns under a header row of
// weekday names, five or six week rows; Sundays and holidays in red,
// Saturdays in blue, today framed; each cell shows the day's holiday name and
// its memo lines, and the chosen day's memo is edited in place in `Memo`.
#include <QDate>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QPlainTextEdit;

class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    int year() const { return date_.year(); }
    int month() const { return date_.month(); }
    int day() const { return date_.day(); }
    QDate date() const { return date_; }
    // Chooses a day; a change stops editing (without saving) and emits onChange.
    void setDate(const QDate& day);

    int firstWeekday = 0;       // 0: Sunday in the first column
    bool useCurrentDate = true; // today until a day is chosen
    bool ReadOnly = false;      // no day can be chosen
    bool editing() const { return editing_; }
    void setEditing(bool on);
    QPlainTextEdit* memoEditor;       // the in-place editor

    // What the cells show, asked while drawing.
    std::function<std::optional<QString>(const QDate&)> holidayOf;
    std::function<QStringList(const QDate&)> memoOf;

    // Layout: the header row is row 0, week rows 1 to weeks().
    static constexpr int HeaderHeight = 20;
    int weeks() const;
    int rowHeight() const;
    QRect cellRect(int row, int column) const;
    QRect dayRect(const QDate& day) const; // the cell of a day of the shown month
    QDate dayAt(const QPoint& p) const;    // invalid outside the days of the month
    int memoTop(const QRect& cell) const;  // where the memo lines start in a cell

signals:
    void onChange();
    void enterPressed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeEditor();
    void drawHeader(class QPainter& p, int column);
    void drawDay(class QPainter& p, int row, int column);
    QDate date_;
    bool editing_ = false;
};
