#pragma once
// TForm_Memo: the wall calendar with one memo per day ("달력메모").
#include "core/calendar/Holidays.h"
#include "core/calendar/MemoCache.h"
#include <QDialog>

class QLabel;
class QPushButton;
class TCalendar;
class TRoomList;

class TForm_Memo : public QDialog {
    Q_OBJECT
public:
    TForm_Memo(QWidget* owner, TRoomList* roomList);

    QWidget* pnl_Top;
    QPushButton* Button_New;
    QPushButton* Button_Save;
    QPushButton* Button_Delete;
    QLabel* StaticText_Year;
    QLabel* StaticText_Month;
    QPushButton* Button5; // 오늘
    QPushButton* Button2; // 이전 달
    QPushButton* Button1; // 다음 달
    QPushButton* Button6; // 닫기
    TCalendar* Calendar;

    MemoCache& memos() { return memos_; }
    // The editor's text as memo lines (a last line break adds no empty line).
    QStringList EditorLines() const;

    void Button_NewClick();
    void Button_SaveClick();
    void Button_DeleteClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaceControls();
    void ShowDay();
    void EditingChanged();
    MemoCache memos_;
    HolidayTable holidays_;
};
