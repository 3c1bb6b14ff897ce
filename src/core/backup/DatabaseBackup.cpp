#include "core/backup/DatabaseBackup.h"
#include "core/base/Cp949.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QProcess>
#include <csignal>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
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

// Runs one service action to its end, handing every output line to
// `progress`. Throws the engine's message when the action fails.
void runService(const QString& service, const BackupAccount& account,
                const std::function<void(IXpbBuilder*, ThrowStatusWrapper*)>& action, const BackupProgress& progress,
                QStringList& lines) {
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
        const unsigned char items[] = {isc_info_svc_line};
        std::vector<unsigned char> buf(16384);
        for (;;) {
            svc->query(&st, 0, nullptr, sizeof items, items, unsigned(buf.size()), buf.data());
            const unsigned char* p = buf.data();
            if (*p != isc_info_svc_line) break;
            ++p;
            const unsigned short len = (unsigned short)isc_portable_integer(p, 2);
            p += 2;
            if (len == 0) break; // the service has finished
            const QString line = fromCp949(QByteArray(reinterpret_cast<const char*>(p), len));
            lines << line;
            if (progress) progress(line);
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

// gbak writes its failures as output lines ("gbak: ERROR:…") as well.
QString errorIn(const QStringList& lines) {
    QStringList errors;
    for (const QString& l : lines)
        if (l.contains(QLatin1String("ERROR"), Qt::CaseInsensitive)) errors << l.trimmed();
    return errors.join(u'\n');
}
}

namespace {
QString digestPath(const QString& backup) { return backup + QStringLiteral(".sha256"); }

QByteArray digestOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}
}

QString BackupFolderFor(const QString& databaseName) {
    return QFileInfo(split(databaseName).path).absolutePath() + QStringLiteral("/backup");
}

QString BackupFileName(TDateTime at) {
    return QStringLiteral("innboard-") + at.format(QStringLiteral("yyyymmdd-hhnnss")) + QStringLiteral(".fbk");
}

QStringList BackupsIn(const QString& folder) {
    QStringList files = QDir(folder).entryList({QStringLiteral("innboard-*.fbk")}, QDir::Files, QDir::Name);
    for (QString& f : files) f = QDir(folder).filePath(f);
    return files;
}

QStringList PruneBackups(const QString& folder, int keep) {
    QStringList files = BackupsIn(folder), removed;
    while (files.size() > keep) {
        const QString f = files.takeFirst();
        QFile::remove(digestPath(f));
        if (QFile::remove(f)) removed << f;
    }
    return removed;
}

BackupOutcome BackupDatabase(const QString& databaseName, const BackupAccount& account, const QString& folder,
                             const BackupProgress& progress, int keep) {
    BackupOutcome out;
    if (!QDir().mkpath(folder)) {
        out.message = QStringLiteral("백업 실패: 백업 폴더를 만들 수 없습니다: ") + folder;
        return out;
    }
    {
        // The engine would only say "I/O error": find out first, in plain words.
        QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
        if (!probe.open()) {
            out.message = QStringLiteral("백업 실패: 백업 폴더에 쓸 수 없습니다: ") + folder;
            return out;
        }
    }
    const ServerPart where = split(databaseName);
    QString file = QDir(folder).filePath(BackupFileName(Clock::now()));
    for (int i = 2; QFileInfo::exists(file); ++i) // two backups in one second
        file = QDir(folder).filePath(BackupFileName(Clock::now()).replace(QLatin1String(".fbk"), QStringLiteral("-%1.fbk").arg(i)));
    const QString partial = file + QStringLiteral(".part");
    QStringList lines;
    try {
        runService(where.service, account, [&](IXpbBuilder* spb, ThrowStatusWrapper* st) {
            spb->insertTag(st, isc_action_svc_backup);
            spb->insertString(st, isc_spb_dbname, where.path.toLocal8Bit().constData());
            spb->insertString(st, isc_spb_bkp_file, partial.toLocal8Bit().constData());
            spb->insertTag(st, isc_spb_verbose);
        }, progress, lines);
    } catch (const std::exception& e) {
        QFile::remove(partial);
        out.message = QStringLiteral("백업 실패: ") + QString::fromStdString(e.what());
        return out;
    }
    const QString error = errorIn(lines);
    if (!error.isEmpty() || !QFileInfo(partial).isFile() || QFileInfo(partial).size() == 0) {
        QFile::remove(partial);
        const QStorageInfo disk(folder);
        out.message = QStringLiteral("백업 실패: ") +
                      (disk.bytesAvailable() < 1024 * 1024 ? QStringLiteral("디스크 공간이 부족합니다.\n") : QString()) +
                      (error.isEmpty() ? QStringLiteral("백업 파일이 만들어지지 않았습니다.") : error);
        return out;
    }
    // Only a finished backup carries the .fbk name, so a cut one is never taken for whole.
    if (!QFile::rename(partial, file)) {
        QFile::remove(partial);
        out.message = QStringLiteral("백업 실패: 백업 파일의 이름을 바꿀 수 없습니다: ") + file;
        return out;
    }
    QFile sum(digestPath(file));
    if (sum.open(QIODevice::WriteOnly)) sum.write(digestOf(file) + '\n');
    PruneBackups(folder, keep);
    out.ok = true;
    out.file = file;
    out.message = QStringLiteral("백업되었습니다: ") + file;
    return out;
}

BackupOutcome RestoreDatabase(const QString& backupFile, const QString& target, const BackupAccount& account,
                              const BackupProgress& progress) {
    BackupOutcome out;
    const ServerPart where = split(target);
    const bool local = where.service == QLatin1String("service_mgr");
    if (!QFileInfo(backupFile).isFile()) {
        out.message = QStringLiteral("복원 실패: 백업 파일이 없습니다: ") + backupFile;
        return out;
    }
    if (local && QFileInfo::exists(where.path)) {
        out.message = QStringLiteral("복원 실패: 대상 파일이 이미 있습니다: ") + where.path;
        return out;
    }
    // A backup made here carries its digest: a changed byte is found before the engine reads a page.
    QFile sum(digestPath(backupFile));
    if (sum.open(QIODevice::ReadOnly) && sum.readAll().trimmed() != digestOf(backupFile)) {
        out.message = QStringLiteral("복원 실패: 백업 파일이 손상되었습니다 (검사값이 맞지 않습니다): ") + backupFile;
        return out;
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
    p.start(gbak, {QStringLiteral("-c"), QStringLiteral("-v"), QFileInfo(backupFile).absoluteFilePath(), target});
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
        if (local) QFile::remove(where.path); // a half-restored database is no database
        QStringList errors;
        for (const QString& l : lines)
            if (l.contains(QLatin1String("ERROR"), Qt::CaseInsensitive)) errors << l;
        out.message = QStringLiteral("복원 실패: 백업 파일이 손상되었거나 완전하지 않습니다.\n") +
                      (errors.isEmpty() ? lines.mid(std::max<qsizetype>(0, lines.size() - 3)) : errors).join(u'\n');
        return out;
    }
    out.ok = true;
    out.file = where.path;
    out.message = QStringLiteral("복원되었습니다: ") + where.path;
    return out;
}

void ShutDownDatabaseEngine() { fb_shutdown(0, fb_shutrsn_app_stopped); }
