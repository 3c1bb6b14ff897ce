/*
 * Ties a month grid to a memo store: the grid pulls holiday names and memo lines through two
 * callbacks, and the buttons open its in-place editor, store the text or delete the memo.
 * Calendar->date() is the one chosen day that saving, deleting and the header all work from. After
 * a change of day or of editing state, EditingChanged and ShowDay bring buttons and labels back in
 * line. Storing or deleting ends with Calendar->update(), so that the cells are drawn again.
 */
#include "ui/calendar/FormMemo.h"
#include "ui/common/EntryHelpers.h"
#include "ui/common/TypedText.h"
#include "core/calendar/MemoCache.h"
#include "ui/calendar/Calendar.h"
#include "core/calendar/CalendarLayout.h"
#include "core/base/DateTime.h"
#include "core/base/MessageBoxes.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TForm_Memo::TForm_Memo(QWidget* owner, TRoomList* roomList) : QDialog(owner), memos_(*roomList) {
    setWindowTitle(QStringLiteral("달력메모"));
    resize(1000, 720);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    pnl_Top = new QWidget(this);
    auto button = [this](const char* caption, int x, int w) {
        auto* b = new QPushButton(QString::fromUtf8(caption), pnl_Top);
        b->setGeometry(x, 6, w, 30);
        // Dialog buttons are auto-default in Qt and would take the Enter key, which here has to
        // reach the calendar's EnterPressed.
        b->setAutoDefault(false);
        return b;
    };
    Button_New = button("메모쓰기(&N)", 6, 100);
    Button_Save = button("메모저장(&S)", 110, 100);
    Button_Delete = button("메모삭제", 214, 90);
    Button_Save->setEnabled(false);
    QFont big = font();
    big.setPointSize(18);
    big.setBold(true);
    StaticText_Year = new QLabel(pnl_Top);
    StaticText_Month = new QLabel(pnl_Top);
    for (QLabel* l : {StaticText_Year, StaticText_Month}) {
        l->setFont(big);
        l->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    }
    // Overrides the right alignment the loop gave both labels; the year stays right-aligned so
    // that it ends next to the month.
    StaticText_Month->setAlignment(Qt::AlignCenter);
    // The x of 0 is only a placeholder for this group: PlaceControls sets it from the window's
    // width.
    Button5 = button("오늘", 0, 70);
    Button2 = button("이전 달", 0, 80);
    Button1 = button("다음 달", 0, 80);
    Button6 = button("닫기", 0, 70);

    Calendar = new TCalendar(this);
    Calendar->StartOfWeek = 0;
    Calendar->holidayOf = [this](const QDate& d) { return holidays_.Holiday(d); };
    Calendar->memoOf = [this](const QDate& d) {
        QStringList lines;
        memos_.Memo(d, lines);
        return lines;
    };

    connect(Button_New, &QPushButton::clicked, this, &TForm_Memo::Button_NewClick);
    connect(Button_Save, &QPushButton::clicked, this, &TForm_Memo::Button_SaveClick);
    connect(Button_Delete, &QPushButton::clicked, this, &TForm_Memo::Button_DeleteClick);
    connect(Button5, &QPushButton::clicked, this, [this] { Calendar->setDate(Clock::now().date()); });
    connect(Button2, &QPushButton::clicked, this, [this] { Calendar->setDate(CalendarMoves::MonthStep(Calendar->date(), -1)); });
    connect(Button1, &QPushButton::clicked, this, [this] { Calendar->setDate(CalendarMoves::MonthStep(Calendar->date(), 1)); });
    connect(Button6, &QPushButton::clicked, this, &QDialog::reject);
    // New and Save depend on the editing state, the labels and Delete on the date, so both
    // refreshes run.
    connect(Calendar, &TCalendar::OnChange, this, [this] {
        EditingChanged();
        ShowDay();
    });
    connect(Calendar, &TCalendar::EnterPressed, this, &TForm_Memo::Button_NewClick);

    PlaceControls();
    ShowDay();
    CentreOnScreen(this);
    Calendar->setFocus();
}

void TForm_Memo::resizeEvent(QResizeEvent*) { PlaceControls(); }

// Example at a width of 1000: the month label starts at 1000 / 2 - 40 = 460 and the year label at
// 356, ending where the month begins.
void TForm_Memo::PlaceControls() {
    pnl_Top->setGeometry(0, 0, width(), 42);
    Calendar->setGeometry(0, 42, width(), height() - 42);
    // The month stands over the middle of the calendar, the year just left of it.
    StaticText_Month->setGeometry(Calendar->x() + Calendar->width() / 2 - 40, 4, 80, 34);
    StaticText_Year->setGeometry(StaticText_Month->x() - 104, 4, 104, 34);
    // The right-hand buttons are laid from the edge inwards, 4 pixels apart. At a width of 1000,
    // Button6 (70 wide) lands at 924 and Button1 (80 wide) at 840.
    int x = width() - 6;
    for (QPushButton* b : {Button6, Button1, Button2, Button5}) {
        x -= b->width();
        b->move(x, 6);
        x -= 4;
    }
}

void TForm_Memo::ShowDay() {
    StaticText_Year->setText(QString::number(Calendar->Year()) + QStringLiteral("년"));
    StaticText_Month->setText(QString::number(Calendar->Month()) + QStringLiteral("월"));
    Button_Delete->setEnabled(memos_.HasMemo(Calendar->date()));
}

void TForm_Memo::EditingChanged() {
    Button_New->setEnabled(!Calendar->Editing());
    Button_Save->setEnabled(Calendar->Editing());
}

QStringList TForm_Memo::EditorLines() const {
    QString text = Calendar->Memo->toPlainText();
    // Just one line break is dropped: "a\n\n" gives "a" and an empty line. Empty text returns
    // early because split would otherwise yield one empty line instead of none.
    if (text.endsWith(u'\n')) text.chop(1);
    if (text.isEmpty()) return {};
    return text.split(u'\n');
}

// Reached from the button and from Enter in the calendar, so ReadOnly is tested here and not left
// to the button's state.
void TForm_Memo::Button_NewClick() {
    if (Calendar->ReadOnly) return;
    Calendar->setEditing(true);
    EditingChanged();
}

void TForm_Memo::Button_SaveClick() {
    if (!Calendar->Editing()) return;
    // The limit is checked on the joined lines, not on the raw editor text. If they do not fit,
    // nothing is saved and the editor stays open.
    if (!TypedTextsFit({{QStringLiteral("메모"), MemoCache::JoinLines(EditorLines()), DayMemoBytes, Calendar->Memo}})) return;
    if (!memos_.Save(EditorLines(), Calendar->date())) {
        // Nothing was stored: the editor keeps the text so that it is not lost.
        ShowInfo(QStringLiteral("메모를 저장하지 못했습니다."));
        return;
    }
    Calendar->setEditing(false);
    EditingChanged();
    ShowDay();
    Calendar->update();
}

void TForm_Memo::Button_DeleteClick() {
    // A refusal leaves everything as it is, including an open editor. Once confirmed, editing ends
    // even if the delete fails, and ShowDay asks the store again whether Delete applies.
    if (!AskConfirm(QStringLiteral("선택한 일자의 메모를 삭제 하겠습니까?"))) return;
    if (!memos_.Delete(Calendar->date())) ShowInfo(QStringLiteral("메모를 삭제하지 못했습니다."));
    Calendar->setEditing(false);
    EditingChanged();
    ShowDay();
    Calendar->update();
}
