#include "support/TestSupport.h"
#include "data/LocalSettings.h"
#include "data/Schema.h"
#include <QDir>
#include <QFile>

namespace TestSupport {
namespace {
QTemporaryDir* templateDir = nullptr;

QString templatePath() {
    if (!templateDir) {
        templateDir = new QTemporaryDir;
        CreateInstallation(templateDir->filePath(QStringLiteral("template.gdb")), LocalSettings::databaseUser(),
                           LocalSettings::databasePassword());
    }
    return templateDir->filePath(QStringLiteral("template.gdb"));
}
}

FreshDatabase::FreshDatabase() {
    QDir(dir_.path()).mkpath(QStringLiteral("data"));
    path_ = dir_.filePath(QStringLiteral("data/innboard.gdb"));
    QFile::copy(templatePath(), path_);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

std::unique_ptr<Database> FreshDatabase::open() const {
    return std::make_unique<Database>(path_, LocalSettings::databaseUser(), LocalSettings::databasePassword());
}

void cleanup() {
    delete templateDir;
    templateDir = nullptr;
}
}
