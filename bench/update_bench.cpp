// innboard_update_bench: what a program update costs for a file of the
// program's size, against an update host on loopback (the tests' own).
//   verify: the Ed25519 check of the downloaded content;
//   fetch: the download alone;
//   update: the whole check for one newer file: version list, download,
//   check, backup copy and the rename that puts it in place.
#include "core/update/HttpFetch.h"
#include "core/update/ProgramUpdater.h"
#include "core/update/UpdateSignature.h"
#include "support/UpdateHost.h"
#include <QCoreApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using Clk = std::chrono::steady_clock;
double ms(Clk::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <class F> double median(int runs, F f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clk::now();
        f(i);
        t.push_back(ms(Clk::now() - t0));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int runs = 11;
    QByteArray content(megabytes << 20, '\0');
    QRandomGenerator gen(7);
    gen.fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);

    UpdateHost host;
    const QByteArray message = UpdateSignature::signedMessage(QStringLiteral("innboard"), QStringLiteral("2"), content);
    const QByteArray signature = UpdateSignature::sign(host.secretKey, message);
    const double verify = median(runs, [&](int) {
        if (!UpdateSignature::verifySignature(host.publicKey, message, signature)) fputs("verify failed\n", stderr);
    });

    UpdateSource source;
    source.host = UpdateSource::hostUrl(host.http.address());
    source.publicKey = host.publicKey;
    // Each run offers a newer version to a fresh program directory, so that every run replaces the file.
    std::vector<VersionEntry> offers;
    for (int i = 0; i < runs; ++i) offers.push_back(host.entry(QStringLiteral("innboard"), QString::number(i + 2), content));
    const double update = median(runs, [&](int i) {
        ProgramFolder program{{{QStringLiteral("innboard"), QByteArray("old"), QStringLiteral("1")}}};
        host.publish({offers[size_t(i)]}, {content});
        if (ProgramUpdater(program.path(), source).checkForUpdates().replaced != 1) fputs("update failed\n", stderr);
    });
    QByteArray body;
    const double fetch = median(runs, [&](int) { HttpFetch::get(source.fileUrl(QStringLiteral("innboard")), body, 1LL << 30); });
    printf("file of %d MB, median of %d runs\n", megabytes, runs);
    printf("  verify  %8.1f ms\n", verify);
    printf("  fetch   %8.1f ms  (the download alone, into memory)\n", fetch);
    printf("  update  %8.1f ms  (list, download, check, backup, rename)\n", update);
    return 0;
}
