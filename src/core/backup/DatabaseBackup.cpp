#include "core/backup/DatabaseBackup.h"
#include "core/backup/BackupSeal.h"
#include "core/base/Cp949.h"
#include "core/settings/LocalSettings.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QStandardPaths>
#include <QStorageInfo>
#include <vector>

using namespace Firebird;

namespace {
IMaster* master() { return fb_get_master_interface(); }

QString statusText(const IStatus* status) {
    char buf[2048];
    master()->getUtilInterface()->formatStatus(buf, sizeof buf, const_cast<IStatus*>(status));
    return fromCp949(QByteArray(buf)).trimmed();
}

struct ServerPart {
    QString service; // "service_mgr" or "host/port:service_mgr"
    QString path;    // the database path as the engine sees it
};

ServerPart split(const QString& name) {
    const qsizetype colon = name.indexOf(u':');
    if (colon > 0 && !name.startsWith(u'/'))
        return {name.left(colon) + QStringLiteral(":service_mgr"), name.mid(colon + 1)};
    return {QStringLiteral("service_mgr"), name};
}

// Runs one service action to its end, handing every piece of its output to
// `sink`. Throws the engine's message when the action fails.
void runService(const QString& service, const BackupAccount& account,
                const std::function<void(IXpbBuilder*, ThrowStatusWrapper*)>& action,
                const std::function<void(const char*, unsigned)>& sink) {
    ThrowStatusWrapper st(master()->getStatus());
    IProvider* provider = master()->getDispatcher();
    IService* svc = nullptr;
    IXpbBuilder* spb = nullptr;
    try {
        spb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        spb->insertString(&st, isc_spb_user_name, account.user.toUtf8().constData());
        spb->insertString(&st, isc_spb_password, account.password.toUtf8().constData());
        svc = provider->attachServiceManager(&st, service.toUtf8().constData(), spb->getBufferLength(&st),
                                             spb->getBuffer(&st));
        spb->dispose();
        spb = master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
        action(spb, &st);
        svc->start(&st, spb->getBufferLength(&st), spb->getBuffer(&st));
        spb->dispose();
        spb = nullptr;
        // The output in pieces as large as the buffer, until a piece comes
        // back shorter and not marked as cut off.
        const unsigned char items[] = {isc_info_svc_to_eof};
        std::vector<unsigned char> buf(32768);
        for (bool more = true; more;) {
            svc->query(&st, 0, nullptr, sizeof items, items, unsigned(buf.size()), buf.data());
            more = false;
            unsigned length = 0;
            for (const unsigned char* p = buf.data(); p < buf.data() + buf.size() && *p != isc_info_end;) {
                const unsigned char item = *p++;
                if (item == isc_info_svc_to_eof) {
                    length = unsigned(isc_portable_integer(p, 2));
                    p += 2;
                    if (length > 0) sink(reinterpret_cast<const char*>(p), length);
                    p += length;
                } else if (item == isc_info_truncated || item == isc_info_data_not_ready || item == isc_info_svc_timeout) {
                    more = true;
                } else {
                    throw std::runtime_error("unexpected reply from the service manager");
                }
            }
            more = more || length > 0;
        }
        svc->detach(&st);
        svc = nullptr;
        provider->release();
        st.dispose();
    } catch (const FbException& e) {
        const QString text = statusText(e.getStatus());
        if (spb) spb->dispose();
        if (svc) svc->release();
        provider->release();
        st.dispose();
        throw std::runtime_error(text.toStdString());
    }
}

// The engine's words for the failures a person can act on, said plainly;
// the engine's own text follows for whoever looks further.
QString causeOf(const QString& engineText, const QString& databasePath) {
    auto has = [&](const char* words) { return engineText.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (has("File size is less than expected") || has("not a valid database") || has("database file appears corrupt") ||
        has("Wrong ODS version") || has("unsupported on-disk structure"))
        return QStringLiteral("데이터베이스 파일이 손상되었습니다 (잘렸거나 데이터베이스 파일이 아닙니다): ") + databasePath;
    if (has("No such file or directory"))
        return QStringLiteral("데이터베이스 파일이 없습니다: ") + databasePath;
    if (has("must be either SYSDBA or owner") || has("no permission"))
        return QStringLiteral("이 데이터베이스 계정은 백업할 수 없습니다. SYSDBA나 데이터베이스 소유자 계정을 "
                              "설정 파일의 [backup] user/password에 적어 주십시오.");
    if (has("user name and password are not defined"))
        return QStringLiteral("데이터베이스 계정의 이름이나 암호가 맞지 않습니다.");
    if (has("Unable to complete network request") || has("Connection refused") || has("connection lost"))
        return QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.");
    return {};
}

QString failureText(const QString& engineText, const QString& databasePath) {
    const QString cause = causeOf(engineText, databasePath);
    return cause.isEmpty() ? engineText : cause + u'\n' + engineText;
}

// The permission bits of the database file, for the backup beside it; a file
// this computer cannot see (on another server) is matched by owner-only.
mode_t modeOf(const QString& databasePath) {
    struct stat sb {};
    if (::stat(QFile::encodeName(databasePath).constData(), &sb) == 0) return sb.st_mode & 0777;
    return 0600;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool isLoopback(const QString& service) {
    return service.startsWith(QLatin1String("service_mgr")) || service.startsWith(QLatin1String("127.")) ||
           service.startsWith(QLatin1String("localhost")) || service.startsWith(QLatin1String("::1"));
}
}

namespace {
QString digestPath(const QString& backup) { return backup + QStringLiteral(".sha256"); }
}

QString backupFolderFor(const QString& databaseName) {
    return QFileInfo(split(databaseName).path).absolutePath() + QStringLiteral("/backup");
}

QString backupFileName(DateTime at) {
    return QStringLiteral("innboard-") + at.format(QStringLiteral("yyyymmdd-hhnnss")) + QStringLiteral(".fbk");
}

QStringList backupsIn(const QString& folder) {
    QStringList files = QDir(folder).entryList({QStringLiteral("innboard-*.fbk")}, QDir::Files, QDir::Name);
    for (QString& f : files) f = QDir(folder).filePath(f);
    return files;
}

QStringList pruneBackups(const QString& folder, int keep) {
    QStringList files = backupsIn(folder), removed;
    while (files.size() > keep) {
        const QString f = files.takeFirst();
        QFile::remove(digestPath(f));
        if (QFile::remove(f)) removed << f;
    }
    return removed;
}

BackupOutcome backupDatabase(const QString& databaseName, const BackupAccount& account, const QString& folder,
                             const BackupProgress& progress, int keep) {
    BackupOutcome out;
    if (!QDir().mkpath(folder)) {
        out.message = QStringLiteral("백업 실패: 백업 폴더를 만들 수 없습니다: ") + folder;
        return out;
    }
    const ServerPart where = split(databaseName);
    QString file = QDir(folder).filePath(backupFileName(Clock::now()));
    for (int i = 2; QFileInfo::exists(file); ++i) // two backups in one second
        file = QDir(folder).filePath(backupFileName(Clock::now()).replace(QLatin1String(".fbk"), QStringLiteral("-%1.fbk").arg(i)));
    // Only a finished backup carries the .fbk name, so a cut one is never taken
    // for whole. The engine streams the backup to us (also from a server on
    // another computer) and we write the file: it is ours, with the database
    // file's mode from its first byte on, whatever the umask.
    const QString partial = file + QStringLiteral(".part");
    const mode_t mode = modeOf(where.path);
    const int fd = ::open(QFile::encodeName(partial).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        out.message = QStringLiteral("백업 실패: 백업 폴더에 쓸 수 없습니다: ") + folder;
        return out;
    }
    ::fchmod(fd, mode);
    // One digest for the seal (the backup's bytes), one for the digest file (the whole file, seal included).
    QCryptographicHash digest(QCryptographicHash::Sha256), whole(QCryptographicHash::Sha256);
    qint64 written = 0;
    QElapsedTimer sinceReport;
    bool writeFailed = false;
    auto say = [&](const QString& line) {
        if (progress) progress(line);
    };
    say(QStringLiteral("백업 시작: ") + databaseName);
    say(QStringLiteral("백업 파일: ") + partial);
    auto fail = [&](const QString& message) {
        ::close(fd);
        QFile::remove(partial);
        out.message = QStringLiteral("백업 실패: ") + message;
        return out;
    };
    try {
        runService(where.service, account, [&](IXpbBuilder* spb, ThrowStatusWrapper* st) {
            spb->insertTag(st, isc_action_svc_backup);
            spb->insertString(st, isc_spb_dbname, where.path.toLocal8Bit().constData());
            spb->insertString(st, isc_spb_bkp_file, "stdout");
        }, [&](const char* data, unsigned size) {
            if (writeFailed) return; // the rest is read and dropped, so that the service ends
            if (!writeAll(fd, data, size)) {
                writeFailed = true;
                return;
            }
            digest.addData(QByteArrayView(data, size));
            whole.addData(QByteArrayView(data, size));
            written += size;
            if (!sinceReport.isValid() || sinceReport.elapsed() >= 500) { // the first piece, then twice a second
                sinceReport.start();
                say(QStringLiteral("백업 중: %1 KB").arg(written / 1024));
            }
        });
    } catch (const std::exception& e) {
        return fail(failureText(QString::fromStdString(e.what()), where.path));
    }
    if (writeFailed || written == 0) {
        const QStorageInfo disk(folder);
        return fail(disk.bytesAvailable() < 1024 * 1024 ? QStringLiteral("디스크 공간이 부족합니다: ") + folder
                                                        : QStringLiteral("백업 파일을 쓸 수 없습니다: ") + partial);
    }
    say(QStringLiteral("백업 자료를 모두 받았습니다: %1 KB").arg((written + 1023) / 1024));
    const QByteArray hex = digest.result().toHex();
    say(QStringLiteral("검사값 (SHA-256): ") + QString::fromLatin1(hex));
    const QByteArray seal = backupSealLine(hex);
    whole.addData(seal);
    if (!writeAll(fd, seal.constData(), size_t(seal.size())) || ::fsync(fd) != 0)
        return fail(QStringLiteral("백업 파일을 쓸 수 없습니다: ") + partial);
    ::close(fd);
    if (!QFile::rename(partial, file)) {
        QFile::remove(partial);
        out.message = QStringLiteral("백업 실패: 백업 파일의 이름을 바꿀 수 없습니다: ") + file;
        return out;
    }
    QFile sum(digestPath(file));
    if (sum.open(QIODevice::WriteOnly)) {
        ::fchmod(sum.handle(), mode);
        sum.write(whole.result().toHex() + '\n');
    }
    const QStringList pruned = pruneBackups(folder, keep);
    if (!pruned.isEmpty()) say(QStringLiteral("오래된 백업 %1개를 지웠습니다.").arg(pruned.size()));
    out.ok = true;
    out.file = file;
    out.message = QStringLiteral("백업되었습니다: ") + file;
    say(out.message);
    return out;
}

namespace {
// Why a restore cannot even begin, in plain words, or empty.
QString restoreObstacle(const QString& backupFile, const ServerPart& where, bool local, bool embedded) {
    if (!QFileInfo(backupFile).isFile()) return QStringLiteral("백업 파일이 없습니다: ") + backupFile;
    if (!local) return {}; // a server elsewhere says for itself
    const QFileInfo target(where.path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) return QStringLiteral("대상 폴더가 없습니다: ") + folder.absoluteFilePath();
    if (embedded && !folder.isWritable()) return QStringLiteral("대상 폴더에 쓸 수 없습니다: ") + folder.absoluteFilePath();
    if (target.exists()) return QStringLiteral("대상 파일이 이미 있습니다: ") + where.path;
    return {};
}

// The backup's own seal and the digest file beside it: a changed byte is
// found before the engine reads a record. Empty when both agree (or are absent).
QString damageIn(const QString& backupFile, bool& checked) {
    const BackupSealCheck seal = checkBackupSeal(backupFile);
    if (seal.result == BackupSealCheck::Unreadable) return QStringLiteral("백업 파일을 읽을 수 없습니다: ") + backupFile;
    const QString damaged = QStringLiteral("백업 파일이 손상되었습니다 (검사값이 맞지 않습니다): ") + backupFile;
    if (seal.result == BackupSealCheck::Differs) return damaged;
    QFile sum(digestPath(backupFile));
    const bool hasDigestFile = sum.open(QIODevice::ReadOnly);
    if (hasDigestFile && sum.readAll().trimmed() != fileDigest(backupFile)) return damaged;
    checked = seal.result == BackupSealCheck::Matches || hasDigestFile;
    return {};
}
}

BackupOutcome restoreDatabase(const QString& backupFile, const QString& target, const BackupAccount& account,
                              const BackupProgress& progress) {
    BackupOutcome out;
    const ServerPart where = split(target);
    const bool embedded = where.service == QLatin1String("service_mgr");
    const bool local = isLoopback(where.service);
    if (const QString obstacle = restoreObstacle(backupFile, where, local, embedded); !obstacle.isEmpty()) {
        out.message = QStringLiteral("복원 실패: ") + obstacle;
        return out;
    }
    bool checked = false;
    if (const QString damage = damageIn(backupFile, checked); !damage.isEmpty()) {
        out.message = QStringLiteral("복원 실패: ") + damage;
        return out;
    }
    if (!checked && progress)
        progress(QStringLiteral("검사값이 없는 백업입니다: 임시 파일에 복원해 보고 성공하면 옮깁니다."));
    // Restored under a temporary name and renamed at the end, so that the
    // target's name never holds a half-restored database.
    const QString prefix = embedded ? QString() : target.left(target.size() - where.path.size());
    QString trial;
    if (local) {
        for (int i = 0; trial.isEmpty() || QFileInfo::exists(trial); ++i)
            trial = where.path + QStringLiteral(".restoring-%1-%2").arg(QCoreApplication::applicationPid()).arg(i);
    }
    // The engine's own restore program, on a new file nobody else has open.
    // It takes the account from its environment, not from its command line,
    // and meets an empty input when a cut backup makes it ask for the next volume.
    QString gbak = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    if (gbak.isEmpty()) gbak = QStringLiteral("/usr/bin/gbak");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), account.user);
    env.insert(QStringLiteral("ISC_PASSWORD"), account.password);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The program may hold SIGTERM, SIGINT and SIGHUP blocked for its own
    // orderly stop; the restore program must stay stoppable by them.
    p.setChildProcessModifier([] {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
    });
    p.start(gbak, {QStringLiteral("-c"), QStringLiteral("-v"), QFileInfo(backupFile).absoluteFilePath(),
                   local ? prefix + trial : target});
    if (!p.waitForStarted()) {
        out.message = QStringLiteral("복원 실패: gbak을 실행할 수 없습니다: ") + gbak;
        return out;
    }
    p.closeWriteChannel();
    QStringList lines;
    auto drain = [&] {
        while (p.canReadLine()) {
            const QString line = fromCp949(p.readLine()).trimmed();
            lines << line;
            if (progress) progress(line);
        }
    };
    while (!p.waitForFinished(200)) drain();
    drain();
    const QString rest = fromCp949(p.readAll()).trimmed();
    if (!rest.isEmpty()) lines << rest;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (local) QFile::remove(trial); // a half-restored database is no database
        QStringList errors;
        for (const QString& l : lines)
            if (l.contains(QLatin1String("ERROR"), Qt::CaseInsensitive)) errors << l;
        const QString engineText =
            (errors.isEmpty() ? lines.mid(std::max<qsizetype>(0, lines.size() - 3)) : errors).join(u'\n');
        QString cause = causeOf(engineText, where.path);
        if (engineText.contains(QLatin1String("No such file or directory")))
            cause = QStringLiteral("대상 폴더가 없습니다: ") + QFileInfo(where.path).absolutePath();
        else if (cause.isEmpty() || cause.startsWith(QStringLiteral("데이터베이스 파일이 손상")))
            cause = QStringLiteral("백업 파일이 손상되었거나 완전하지 않습니다.");
        out.message = QStringLiteral("복원 실패: ") + cause + u'\n' + engineText;
        return out;
    }
    if (local && !QFile::rename(trial, where.path)) {
        QFile::remove(trial);
        out.message = QStringLiteral("복원 실패: 복원한 파일을 대상 이름으로 옮길 수 없습니다 (이미 있습니까?): ") + where.path;
        return out;
    }
    out.ok = true;
    out.file = where.path;
    out.message = QStringLiteral("복원되었습니다: ") + where.path;
    return out;
}

BackupAccount backupAccountFromSettings() {
    return {LocalSettings::value(QStringLiteral("backup/user"), LocalSettings::databaseUser()).toString(),
            LocalSettings::value(QStringLiteral("backup/password"), LocalSettings::databasePassword()).toString()};
}
