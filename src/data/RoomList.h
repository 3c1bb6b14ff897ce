#pragma once
// TRoomList: the one data-access object of the system. It owns the database
// connection and the settings record; its operations live in files by
// feature (RoomList*.cpp).
#include "data/Database.h"
#include "data/Global.h"
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

// A failed loading step: the fixed message of the step, and what went wrong.
class LoadError : public std::runtime_error {
public:
    LoadError(const QString& message, const QString& detail)
        : std::runtime_error(message.toStdString()), message(message), detail(detail) {}
    QString message, detail;
};

// What the room list tells the screens. Every method has a do-nothing default
// so that the domain runs without any window.
class RoomListObserver {
public:
    virtual ~RoomListObserver() = default;
    virtual void countersChanged() {}
};

class TRoomList : public QObject {
    Q_OBJECT
public:
    // hostPrefix: "" for the local file, else the remote database host prefix.
    TRoomList(const QString& hostPrefix, const QString& programDir, QObject* parent = nullptr);
    ~TRoomList() override;

    static QString DatabaseName(const QString& hostPrefix, const QString& programDir);

    Database& db() { return *database_; }
    TGlobal* Global;
    const QString& programDir() const { return programDir_; }

    void setObserver(RoomListObserver* o) { observer_ = o; }
    RoomListObserver& observer() { return observer_ ? *observer_ : noObserver_; }

    // Write pattern for the writes whose failure the system does not report:
    // rolled back, logged to stderr, false returned.
    bool tryWrite(const QString& sql);
    bool tryWriteAll(const QStringList& statements);

    // Loading sequence of start-up. Throws LoadError with the failed step's message.
    using Progress = std::function<void(int percent, const QString& text)>;
    void LoadAll(bool createRooms, const Progress& progress = {});

    // Settings record.
    void LoadSettings();
    bool ResetSettings();
    void SetSetting(const QString& name, const QString& value);
    void SetSettings(const QStringList& nameValuePairs);
    void ReloadCounters();

    // Lookup lists.
    void LoadEmployees();
    void LoadOperators();
    void LoadCustomers();

private:
    QString programDir_;
    std::unique_ptr<Database> database_;
    RoomListObserver* observer_ = nullptr;
    RoomListObserver noObserver_;
};
