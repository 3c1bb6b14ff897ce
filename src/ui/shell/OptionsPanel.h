#pragma once
// The option window "선택창": what the tiles' information element shows, the
// voice and melody switches and the overnight priority. It floats above the
// board, or lies as a bar under the main window's top bar when docked (TimeWidth).
#include <QList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class RoomList;

class OptionsPanel : public QWidget {
    Q_OBJECT
public:
    OptionsPanel(RoomList& list, QWidget* owner);

    QWidget* viewOptionGroup;                 // the eight view choices, positions 0-7 = ViewOpt
    QList<QRadioButton*> viewOptionItems;
    QCheckBox* voiceCheck;
    QCheckBox* melodyCheck;
    QCheckBox* overnightPriorityCheck;

    int itemIndex() const;
    // Places the window by the docking flag TimeWidth.
    void layOut();
    // Shows the settings; stores nothing.
    void refreshFromSettings();
    bool docked() const;

    // The user's choices.
    void viewOptionChosen(int position);
    void voiceToggled();
    void melodyToggled();
    void overnightPriorityToggled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    RoomList& list_;
    QButtonGroup* group_;
};
