#pragma once
// Shared test fixtures: a fresh installation database per test, and a
// recorder that answers the message boxes.
#include "core/db/Database.h"
#include "core/base/MessageBoxes.h"
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace TestSupport {
// This checkout's source folder and build folder.
QString sourceDir();
QString binaryDir();

// Path of a new database file holding the schema and seed rows (a copy of a
// template made once per run), inside a folder that lives as long as the test.
class FreshDatabase {
public:
    FreshDatabase();
    QString path() const { return path_; }
    QString dir() const { return dir_.path() + u'/'; } // like programFolder
    std::unique_ptr<Database> open() const;
private:
    QTemporaryDir dir_;
    QString path_;
};

void cleanup();

// The text of a PDF file as pdftotext reads it (-layout keeps each printed
// row on one line); empty when the file cannot be read.
QString pdfText(const QString& path);
// Number of pages of a PDF file (pdfinfo); 0 when it cannot be read.
int pdfPages(const QString& path);
}

class MessageRecorder : public MessageHandler {
public:
    MessageRecorder() { MessageBoxes::install(this); }
    ~MessageRecorder() override { MessageBoxes::install(nullptr); }
    void info(const QString& text) override { infos << text; }
    bool confirm(const QString& text, int, int) override { confirms << text; return answer; }
    QStringList infos, confirms;
    bool answer = true;
};
