#pragma once
// The program's composition root: it owns the session, the lookup lists, the lock-down, the
// room list on its database, the sound player and the announcer, the serial
// link (front desk) or the relay's follower (remote client), and the main
// window, which it hands references to. The start-up sequence of either mode
// runs here; nothing else creates these objects.
#include "core/settings/Lookups.h"
#include "core/settings/Session.h"
#include <memory>

class QtSoundPlayer;
class RemoteFollower;
class SignalLink;
class MainWindow;
class RoomList;
class VoiceAnnouncer;
class LockDown;

class DeskApplication {
public:
    // The mode and the program's folder are fixed here; an empty folder is
    // the folder of the running program.
    explicit DeskApplication(Session session);
    ~DeskApplication(); // rooms and the database connection go before the window
    DeskApplication(const DeskApplication&) = delete;
    DeskApplication& operator=(const DeskApplication&) = delete;

    // The start-up of the session's mode. False when it could not start: the
    // operator has been told, and the program ends.
    bool start();
    // The front desk: the room list on the local database, the voice, the
    // serial line, the off-period log, the tool windows and the timers.
    bool startLocal();
    // A remote client, after the splash login: the business database opened
    // within a time bound, the room list loaded with a progress window, the
    // voice, the tool windows and the timers, then the notices from the
    // relay. No serial line, no lock-down, no off-period log.
    bool startRemote();

    Session& session() { return session_; }
    MainWindow& mainWindow() { return *window_; }
    RoomList* rooms() const { return rooms_.get(); }
    SignalLink* signalLink() const { return signalLink_.get(); }  // none in remote client mode or before the start
    VoiceAnnouncer* announcer() const { return announcer_.get(); }     // none when the sound lists could not be read

private:
    void createAnnouncer();
    void openSignalLink();
    void dropRooms();

    Session session_;
    Lookups lookups_; // the room list carries it for the windows and the domain
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<LockDown> lockDown_;
    std::unique_ptr<RoomList> rooms_;
    std::unique_ptr<QtSoundPlayer> sound_;
    std::unique_ptr<VoiceAnnouncer> announcer_;
    std::unique_ptr<SignalLink> signalLink_;
    std::unique_ptr<RemoteFollower> follower_;
};
