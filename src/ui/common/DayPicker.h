#pragma once
// The day chooser of every window: "yyyy-MM-dd" with its calendar. The first
// digit typed into a full part (the year "2026", the day "14") starts that
// part afresh, so a year or a day can be typed over the one shown; a day the
// month does not have (31 February) is said, never changed without a word.
#include <QDateEdit>

class DayPicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DayPicker(QWidget* parent = nullptr);

    // What the operator reads when the typed or stepped-to day does not
    // exist: the day as typed, and what the picker holds now.
    static QString missingDayText(int year, int month, int day, const QDate& shown);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void stepBy(int steps) override;

private:
    // The part being typed into and the digits typed there so far: the
    // first digit into a full part starts it afresh.
    Section typingIn_ = NoSection;
    int typedDigits_ = 0;
    bool inKey_ = false; // a key's own step is checked once, by the key
    // Tells when the day of `before` did not survive a change of month or year.
    void checkKeptDay(const QDate& before);
};
