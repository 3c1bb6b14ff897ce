// innboard-sign: the publisher's side of the program update. It makes the
// signing key, signs release files and writes the version list that the
// update host serves as /application/getversion.asp.
#include "core/update/UpdateSignature.h"
#include "core/update/VersionList.h"
#include "core/update/VersionText.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Makes a signing key, signs release files into a version list and checks such a list against a
// folder, one command per run. The secret key is kept as hexadecimal text, written by keygen and
// read back by the commands that need it; verify works from the public key alone. Signing and
// checking build the same message from file name, version and content, so a file that is renamed,
// altered or listed at another version no longer matches. Commands return the exit code: 0 for
// success, 1 for a failure, 2 after the usage text.
const char* Usage =
    "usage:\n"
    "  innboard-sign keygen --key FILE\n"
    "      writes a new signing key to FILE (readable by its owner only; an existing file is kept)\n"
    "      and prints the public key for [update] publicKey\n"
    "  innboard-sign public --key FILE\n"
    "      prints the public key of a signing key\n"
    "  innboard-sign list --key FILE [--out LIST] PATH=VERSION...\n"
    "      signs each release file as its file name at that version and writes the version list\n"
    "      (to LIST, or to standard output); upload the files to /admin/innboard/ and the list as\n"
    "      /application/getversion.asp\n"
    "  innboard-sign verify --public HEX --list LIST DIR\n"
    "      checks the files of DIR against a version list before it is published\n";

int usage() {
    fputs(Usage, stderr);
    return 2;
}

// Returns 1 so that a command can report and leave in one statement, as usage() does with 2.
int fail(const QString& text) {
    fprintf(stderr, "innboard-sign: %s\n", qPrintable(text));
    return 1;
}

// Takes the first such option and its value out of args, so what stays behind are the plain
// arguments: "--key k a.bin=1" leaves "a.bin=1". A missing option and one without a value both
// give an empty string, but the latter stays in args, where the caller's later checks meet it.
QString option(QStringList& args, const QString& name) {
    const qsizetype i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size()) return {};
    const QString value = args[i + 1];
    args.remove(i, 2);
    return value;
}

// readAll returns whatever it got before a failure, so the error state is checked afterwards. When
// this returns false, content may hold part of the file.
bool readFile(const QString& path, QByteArray& content) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    content = f.readAll();
    return f.error() == QFileDevice::NoError;
}

// An empty result stands for both an unreadable file and one that is not a key.
QByteArray readSecretKey(const QString& path) {
    QByteArray text;
    if (!readFile(path, text)) return {};
    const QByteArray key = QByteArray::fromHex(text.trimmed());
    // fromHex skips characters that are not hexadecimal, so the right key size alone would let
    // stray ones through. Requiring exactly two characters for each byte refuses them; trimming
    // first allows for the line end that keygen writes.
    return key.size() == UpdateSignature::SecretKeySize && text.trimmed().size() == 2 * key.size() ? key : QByteArray();
}

// The public key is printed only once the secret is on disk; otherwise a public key could be
// handed out whose secret was lost.
int keygen(const QString& path) {
    // O_EXCL: a publisher's key is never overwritten by accident.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return fail(QStringLiteral("cannot create %1 (it may exist already)").arg(path));
    const QByteArray secret = UpdateSignature::newSecretKey();
    const QByteArray text = secret.toHex() + '\n';
    // A short write counts as a failure, and fsync must succeed too, so success means the whole
    // key has been flushed to the disk.
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        // The exclusive open proves that this run created the file, so removing it cannot destroy
        // an earlier key. It also frees the path for another try.
        QFile::remove(path);
        return fail(QStringLiteral("cannot write %1").arg(path));
    }
    printf("%s\n", UpdateSignature::publicKeyOf(secret).toHex().constData());
    return 0;
}

// Derives the public key from the secret again, so it prints the same line keygen did for that
// file.
int publicKey(const QString& path) {
    const QByteArray secret = readSecretKey(path);
    if (secret.isEmpty()) return fail(QStringLiteral("%1 is not a signing key").arg(path));
    printf("%s\n", UpdateSignature::publicKeyOf(secret).toHex().constData());
    return 0;
}

// Output begins only after every file has been checked, read and signed, so one bad argument means
// no list at all rather than a partial one.
int list(const QString& keyPath, const QString& out, const QStringList& files) {
    const QByteArray secret = readSecretKey(keyPath);
    if (secret.isEmpty()) return fail(QStringLiteral("%1 is not a signing key").arg(keyPath));
    if (files.isEmpty()) return usage();
    QList<VersionEntry> entries;
    for (const QString& arg : files) {
        // Splitting at the last '=' lets the path contain one: "a=b.bin=1.2" is the path "a=b.bin"
        // at version "1.2". An index of 0 or below means an empty path or no '=' at all.
        const qsizetype eq = arg.lastIndexOf(u'=');
        if (eq <= 0) return fail(QStringLiteral("%1: expected PATH=VERSION").arg(arg));
        const QString path = arg.left(eq), version = arg.mid(eq + 1), name = QFileInfo(path).fileName();
        // Only the file name goes into the list and the signature; the folder in the argument just
        // tells where to read the file.
        if (!isPlainFileName(name)) return fail(QStringLiteral("%1: the file name cannot be updated").arg(name));
        if (!isListableVersion(version)) return fail(QStringLiteral("%1: version \"%2\" cannot stand in the list").arg(name, version));
        // Since folders are dropped, "x/a.bin=1" and "y/a.bin=2" would become two entries for one
        // name, so the second is refused.
        for (const VersionEntry& e : entries)
            if (e.fileName == name) return fail(QStringLiteral("%1 is listed twice").arg(name));
        QByteArray content;
        if (!readFile(path, content)) return fail(QStringLiteral("cannot read %1").arg(path));
        entries << VersionEntry{name, version,
                                UpdateSignature::sign(secret, UpdateSignature::signedMessage(name, version, content))};
    }
    // The last entry is never examined by the program: it records when the list was made.
    const QByteArray text = formatVersionList(
        entries, QStringLiteral("published=") + QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    // The extra line end is for standard output only; a file given with --out gets exactly the
    // formatted text.
    if (out.isEmpty()) {
        fwrite(text.constData(), 1, size_t(text.size()), stdout);
        fputc('\n', stdout);
        return 0;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves an existing list as it was.
    QSaveFile f(out);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

int verify(const QString& publicHex, const QString& listPath, const QString& dir) {
    const QByteArray key = UpdateSignature::keyFromText(publicHex);
    if (key.isEmpty()) return fail(QStringLiteral("the public key must be 64 hexadecimal digits"));
    QByteArray listText;
    if (!readFile(listPath, listText)) return fail(QStringLiteral("cannot read %1").arg(listPath));
    const QList<VersionEntry> entries = parseVersionList(listText);
    // Without this test an empty or unreadable list would pass, as the loop below would find
    // nothing bad.
    if (entries.isEmpty()) return fail(QStringLiteral("the list offers no file"));
    int bad = 0;
    for (const VersionEntry& e : entries) {
        QByteArray content;
        // The order matters: the name is tested before it is joined to the folder, so a refused
        // name is never opened, and the signature is checked only on content that was read in
        // full.
        const bool ok = isPlainFileName(e.fileName) && readFile(QDir(dir).filePath(e.fileName), content) &&
                        UpdateSignature::verifySignature(key, UpdateSignature::signedMessage(e.fileName, e.version, content), e.signature);
        // Checking goes on after a bad file, so one run reports on every entry; a single bad one
        // is enough for exit code 1.
        printf("%s %s %s\n", qPrintable(e.fileName), qPrintable(e.version), ok ? "ok" : "BAD");
        if (!ok) ++bad;
    }
    return bad == 0 ? 0 : 1;
}
}

// The command word is taken first, then its options, and what is left over decides whether the
// call was well formed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("keygen") || command == QLatin1String("public")) {
        const QString key = option(args, QStringLiteral("--key"));
        // These two commands take nothing besides the key file, so any leftover argument is an
        // error.
        if (key.isEmpty() || !args.isEmpty()) return usage();
        return command == QLatin1String("keygen") ? keygen(key) : publicKey(key);
    }
    if (command == QLatin1String("list")) {
        const QString key = option(args, QStringLiteral("--key")), out = option(args, QStringLiteral("--out"));
        if (key.isEmpty()) return usage();
        // All remaining arguments count as release files, so a mistyped option ends up there and
        // is refused unless it reads as PATH=VERSION.
        return list(key, out, args);
    }
    if (command == QLatin1String("verify")) {
        const QString pub = option(args, QStringLiteral("--public")), listPath = option(args, QStringLiteral("--list"));
        // Exactly one argument may remain, the folder holding the files to check.
        if (pub.isEmpty() || listPath.isEmpty() || args.size() != 1) return usage();
        return verify(pub, listPath, args.first());
    }
    return usage();
}
