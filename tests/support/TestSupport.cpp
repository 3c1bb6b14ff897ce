/*
 * Gives each test its own database file cheaply: the installation is created once as a template on
 * first use, and every FreshDatabase copies that file into its own temporary folder. cleanup drops
 * the template after the last test. The second half runs the Poppler tools on a PDF and reads
 * their output.
 */
#include "support/TestSupport.h"
#include "core/settings/LocalSettings.h"
#include "core/db/Schema.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace TestSupport {
QString sourceDir() { return QStringLiteral(INNBOARD_SOURCE_DIR); }
QString binaryDir() { return QStringLiteral(INNBOARD_BINARY_DIR); }

namespace {
QTemporaryDir* templateDir = nullptr;

// Created on the first call and reused afterwards; the pointer doubles as the sign that the
// template exists.
QString templatePath() {
    if (!templateDir) {
        templateDir = new QTemporaryDir;
        createInstallation(templateDir->filePath(QStringLiteral("template.gdb")), LocalSettings::databaseUser(),
                           LocalSettings::databasePassword(), false);
    }
    return templateDir->filePath(QStringLiteral("template.gdb"));
}
}

FreshDatabase::FreshDatabase() {
    // QFile::copy does not create folders, so data/ must exist before the template is copied into
    // it.
    QDir(dir_.path()).mkpath(QStringLiteral("data"));
    path_ = dir_.filePath(QStringLiteral("data/innboard.gdb"));
    QFile::copy(templatePath(), path_);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    // The door pictures sit beside the program, as they do in an installation.
    QDir(dir_.path()).mkpath(QStringLiteral("images"));
    const QDir images((TestSupport::sourceDir() + QStringLiteral("/assets/images")));
    for (const QString& f : images.entryList(QDir::Files))
        QFile::copy(images.filePath(f), dir_.filePath(QStringLiteral("images/") + f));
}

std::unique_ptr<Database> FreshDatabase::open() const {
    return std::make_unique<Database>(path_, LocalSettings::databaseUser(), LocalSettings::databasePassword());
}

// Deleting the QTemporaryDir removes its folder from disk. With the pointer back at null, a later
// FreshDatabase would build a new template instead of using a deleted one.
void cleanup() {
    delete templateDir;
    templateDir = nullptr;
}
}

namespace TestSupport {
namespace {
QString runPoppler(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A program that is not installed, runs over a minute or exits with an error gives an empty
    // text, which callers see as no text or 0 pages.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}

QString pdfText(const QString& path) {
    // Qt's embedded font subsets map a typed blank to U+0001.
    return runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .replace(QChar(1), QChar(u' '));
}

int pdfPages(const QString& path) {
    // A line such as "Pages:          12" gives 12.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runPoppler(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
}
