#pragma once
// CalendarMemoDialog: the wall calendar with one memo per day ("달력메모").
#include "core/calendar/Holidays.h"
#include "core/calendar/MemoCache.h"
#include <QDialog>

class QLabel;
class QPushButton;
class MonthCalendar;
class RoomList;

class CalendarMemoDialog : public QDialog {
    Q_OBJECT
public:
    CalendarMemoDialog(QWidget* owner, RoomList* roomList);

    MonthCalendar* calendar; // the month grid, which the screenshot tool drives

    MemoCache& memos() { return memos_; }
    // The editor's text as memo lines (a last line break adds no empty line).
    QStringList editorLines() const;

    void newMemo();
    void saveMemo();
    void deleteMemo();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Object names as the members' names.
    QWidget* topPanel;
    QPushButton* newButton;
    QPushButton* saveButton;
    QPushButton* deleteButton;
    QLabel* yearLabel;
    QLabel* monthLabel;
    QPushButton* todayButton;         // 오늘
    QPushButton* previousMonthButton; // 이전 달
    QPushButton* nextMonthButton;     // 다음 달
    QPushButton* closeButton;         // 닫기
    void placeControls();
    void showDay();
    void editingChanged();
    MemoCache memos_;
    HolidayTable holidays_;
};
