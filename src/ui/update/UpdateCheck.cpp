/*
 * Runs the program update behind a progress window and tells the operator the outcome in a message
 * box. The menu and the splash entry share the `checking` flag, so while one of them is at work a
 * call to either returns at once. Both read the update source from the local settings and pass it
 * to runWithProgress, but only the menu entry probes the host first. The start-up probe for the
 * menu item runs apart from this and leaves the flag alone.
 */
#include "ui/update/UpdateCheck.h"
#include "core/base/MessageBoxes.h"
#include "core/update/HostProbe.h"
#include <QAction>
#include <QCoreApplication>
#include <QProgressDialog>
#include <cstdio>

namespace {
const char* UpToDate = "현재 사용하시는 버전이 최신 버전입니다.";
const char* NoKey = "이 컴퓨터에는 업데이트 파일을 확인할 공개키([update] publicKey)가 설정되어 있지 않아 "
                    "업데이트할 수 없습니다.";
const char* Refused = "받은 업데이트 파일을 확인할 수 없어 설치하지 않았습니다. 지금 버전을 그대로 사용합니다.";

QString runningProgramFolder() { return QCoreApplication::applicationDirPath() + u'/'; }

// The words for a check that replaced nothing.
QString noUpdateText(const UpdateReport& r) {
    // The order matters: a missing key is reported ahead of refused files, and the up-to-date text
    // is left for reports with neither.
    if (r.noKey) return QString::fromUtf8(NoKey);
    if (r.refused > 0) return QString::fromUtf8(Refused);
    return QString::fromUtf8(UpToDate);
}

// The probe and the download keep the event loop running: a second click
// meanwhile must not start a second check on the same files.
bool checking = false;
// Resets the flag on each way out, early returns included. Create it only after testing the flag,
// since a nested guard would clear it while the outer check still runs.
struct CheckingNow {
    CheckingNow() { checking = true; }
    ~CheckingNow() { checking = false; }
};

bool hostAnswers(const UpdateSource& source) {
    return source.host.isValid() && HostProbe::probe(source.host.host(), source.probePort());
}
}

namespace UpdateCheck {
UpdateReport runWithProgress(QWidget* parent, const QString& dir, const UpdateSource& source) {
    QProgressDialog progress(QStringLiteral("최신버전 확인 중..."), QStringLiteral("취소"), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("최신버전 확인"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(300);
    // With auto reset on, a file reaching 1000 would reset and close the dialog before the next
    // file starts.
    progress.setAutoReset(false);
    progress.setValue(0);
    ProgramUpdater updater(dir, source);
    updater.setProgress([&progress](const QString& file, qint64 received, qint64 total) {
        progress.setLabelText(file + QStringLiteral(" 받는 중..."));
        // A maximum of 0 shows a busy bar for an unknown size. Otherwise progress counts in
        // thousandths: 250000 of 1000000 bytes gives 250.
        progress.setMaximum(total > 0 ? 1000 : 0);
        if (total > 0) progress.setValue(int(received * 1000 / total));
        // The cancel button takes effect here, as false handed back to the updater.
        return !progress.wasCanceled();
    });
    const UpdateReport report = updater.checkForUpdates();
    for (const QString& line : report.log) fprintf(stderr, "innboard: update: %s\n", qPrintable(line));
    return report;
}

void fromMainMenu(QWidget* parent, const QString& programFolder) {
    if (checking) return;
    CheckingNow guard;
    const UpdateSource source = UpdateSource::fromLocalSettings();
    if (!hostAnswers(source)) {
        showInfo(QStringLiteral("인터넷을 사용할 수 없습니다."));
        return;
    }
    const UpdateReport r = runWithProgress(parent, programFolder, source);
    showInfo(r.replaced > 0 ? QStringLiteral("프로그램이 최신버전으로 업데이트 되었습니다. 프로그램을 다시 시작 하여 주십시오!")
                            : noUpdateText(r));
}

bool fromSplash(QWidget* parent, const QString& programFolder) {
    if (checking) return false;
    CheckingNow guard;
    const UpdateReport r = runWithProgress(parent, programFolder.isEmpty() ? runningProgramFolder() : programFolder,
                                             UpdateSource::fromLocalSettings());
    if (r.replaced > 0) {
        showInfo(QStringLiteral("프로그램이 최신버전으로 업데이트 되었습니다. 다시 시작 하여 주십시오!"));
        return true;
    }
    showInfo(noUpdateText(r));
    return false;
}

void showItemWhenHostAnswers(QAction* item) {
    const UpdateSource source = UpdateSource::fromLocalSettings();
    if (!source.host.isValid()) return; // no update host set on this computer
    HostProbe::probeLater(source.host.host(), source.probePort(), item, [item](bool answered) {
        // A failed probe leaves the item's visibility as it was.
        if (answered) item->setVisible(true);
    });
}
}
