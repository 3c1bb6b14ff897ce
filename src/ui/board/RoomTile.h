#pragma once
// RoomTile: a room's tile on the board. It shows what RoomDisplay decides
// from the room record and is the room's handle for the operator: the number
// opens the room menu, the door picture sets the door by hand, the mode button
// switches the in-type, the information line opens the board's input panels.
// Creating a tile makes it the room's view.
#include "core/rooms/Room.h"
#include "core/board/RoomDisplay.h"
#include "core/board/RoomMenu.h"
#include <QPointer>
#include <QTimer>
#include "ui/board/TileModeButton.h"
#include <QWidget>

class QMenu;
class QToolButton;
class RoomList;
class TileLabel;
struct TileLayout;

class RoomTile : public QWidget, public RoomView {
    Q_OBJECT
public:
    RoomTile(Room& room, RoomList& list, QWidget* parent = nullptr);
    ~RoomTile() override;

    Room& room() const { return room_; }

    // RoomView
    void repaintTile() override;
    void repaintDoor() override;
    void repaintMode() override;
    void repaintInformation() override;
    void setInformationBlinking(bool on) override;
    void refreshTimes() override;
    void setMarked(bool on) override;
    void setShown(bool on) override;
    void layOut(int tileHeight) override;
    // After the room's caption was edited.
    void refreshCaption() override;

    // The room menu: its items for the room as it is now, shown at a screen
    // position (below the number by default); a chosen item is carried out.
    void fillMenu(QMenu& menu) const;
    void popupMenu(QPoint globalPos);
    QPoint menuPosition() const;
    void chooseMenuItem(const QString& itemText); // the text without the room number

    // What the tile shows now (texts as they are, whatever the blink phase).
    QString elapsedText() const { return elapsedText_; }
    QString informationText() const { return infoText_; }
    bool elapsedBlinking() const { return elapsedBlinks_; }
    bool informationBlinking() const { return infoBlinks_; }
    bool informationClickable() const { return infoClickable_; }
    bool marked() const { return marked_; }
    int tileHeight() const { return height_; }
    QColor topBandColour() const;
    QColor topBandHighlight() const;
    QColor bottomBandHighlight() const;
    QColor numberColour() const;
    QColor panelColour() const; // the bar layout's colour

    TileLabel* numberLabel;
    TileLabel* doorPicture;
    TileModeButton* modeButton;
    TileLabel* inTimeLabel;
    TileLabel* elapsedLabel;
    TileLabel* informationLabel;
    TileLabel* captionLabel;

    static constexpr int BlinkInterval = 500; // ms
    // One blink phase: blinking texts disappear or come back (the timer calls it).
    void blinkStep();

signals:
    // The information line was clicked in vehicle (2) or guest (3) mode; the
    // board opens its input panel at the tile's top left (in the parent).
    void informationClicked(Room* room, int viewOpt, QPoint tileTopLeft);
    // A menu item that opens a dialog ("호 정산", "호 입실정보", …).
    void dialogRequested(Room* room, RoomMenuItem item);
    // The information line was repainted: the board hides its input panels.
    void informationRepainted(Room* room);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void numberClicked();
    void doorClicked();
    void modeClicked();
    void informationLabelClicked();
    void showBlinkPhase();
    void updateBlinkTimer();
    void applyNumberLook();
    void applyLayout(const TileLayout& l);
    bool bar() const;

    Room& room_;
    QPointer<RoomList> list_;
    const TileLayout* layout_ = nullptr;
    int height_ = 0;
    RoomDisplay::Rgb top_ = RoomDisplay::Colour::Black;
    RoomDisplay::Rgb topHighlight_ = RoomDisplay::LayoutTopHighlight;
    RoomDisplay::Rgb bottomHighlight_ = RoomDisplay::Colour::Black;
    RoomDisplay::Rgb numberColour_ = RoomDisplay::Colour::Black;
    QString elapsedText_, infoText_;
    bool elapsedBlinks_ = false, infoBlinks_ = false, blinkOn_ = true;
    bool infoClickable_ = false, marked_ = false;
    QTimer blinkTimer_;
};
