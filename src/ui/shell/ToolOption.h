#pragma once
// The option window "선택창": what the tiles' information element shows, the
// voice and melody switches and the overnight priority. It floats above the
// board, or lies as a bar under the main window's top bar when docked (TimeWidth).
#include <QList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class TRoomList;

class TTool_Option : public QWidget {
    Q_OBJECT
public:
    TTool_Option(TRoomList& list, QWidget* owner);

    QWidget* rg_Option;                 // the eight view choices, positions 0-7 = ViewOpt
    QList<QRadioButton*> rg_OptionItems;
    QCheckBox* chk_Voice;
    QCheckBox* chk_Melody;
    QCheckBox* chk_SPriority;

    int ItemIndex() const;
    // Places the window by the docking flag TimeWidth.
    void LayOut();
    // Shows the settings; stores nothing.
    void RefreshFromSettings();
    bool docked() const;

    // The user's choices.
    void rg_OptionClick(int position);
    void chk_VoiceClick();
    void chk_MelodyClick();
    void chk_SPriorityClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TRoomList& list_;
    QButtonGroup* group_;
};
