#include "core/reports/DemoHistory.h"
#include "core/base/SqlLiterals.h"
#include "core/db/Database.h"
#include "core/rooms/Room.h"
#include <random>

namespace {
// Room events as the board writes them (action codes of the rooms).
enum : int {
    aDayUse = 1, aOvernight = 2, aLongStay = 3, aCancelDayUse = 4, aCancelOvernight = 5, aExchangeDayUse = 7,
    aCheckOut = 14, aOut = 15, aCleaning = 16, aDayUseDone = 17, aOvernightDone = 18, aLongDone = 19,
    aDoorOpen = 24, aDoorClose = 25, aSettle = 26, aCleaningDone = 31,
};
constexpr int StaysPerRoomDay = 10;
// A block stays well under the 64 KB statement limit and the 256 tables
// one request may touch (each insert counts as one).
constexpr int MaxBlockChars = 48000, MaxBlockInserts = 200;

QString num(qint64 n) { return QString::number(n); }
QString stamp(TDateTime t) { return t.isSet() ? SqlDateTime(t) : QStringLiteral("null"); }

// Several inserts in one statement: one prepare and one round trip for
// dozens of rows. The stay's new Seq goes into :s for its charges and events.
class Block {
public:
    explicit Block(Transaction& t) : t_(t) {}
    ~Block() = default;
    void add(const QString& statement) {
        body_ += statement;
        body_ += u';';
        body_ += u'\n';
        ++inserts_;
    }
    // A stay's rows go into one block: the next stay may start a new one.
    void endStay() {
        if (body_.size() > MaxBlockChars || inserts_ > MaxBlockInserts - 20) flush();
    }
    void flush() {
        if (body_.isEmpty()) return;
        t_.exec(QStringLiteral("Execute Block As Declare s Integer; Begin\n") + body_ + QStringLiteral("End"));
        body_.clear();
        inserts_ = 0;
    }

private:
    Transaction& t_;
    QString body_;
    int inserts_ = 0;
};

struct Rng {
    std::mt19937 gen{20240708};
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    bool chance(int percent) { return between(1, 100) <= percent; }
};
}

DemoHistoryCounts WriteDemoHistory(Database& db, int rooms, int days, TDateTime now,
                                   const std::function<void(int, int)>& progress) {
    DemoHistoryCounts counts;
    Rng rng;
    QVector<int> goods;
    {
        Transaction t(db);
        const char* names[] = {"맥주", "음료수", "컵라면", "칫솔세트"};
        const int prices[] = {4000, 2000, 3000, 1000};
        // Sale goods (mode 1) for the charges, expense items (mode 2) for the
        // expense book, so that both catalogues have something to show.
        for (int i = 0; i < 4; ++i)
            goods << t.exec(QStringLiteral("Insert Into Goods(Name, InPrice, OutPrice, Mode, Etc) Values(") +
                            SqlText(QString::fromUtf8(names[i])) + QStringLiteral(", 0, ") + num(prices[i]) +
                            QStringLiteral(", 1, '') Returning Seq"))
                         .value(0, 0)
                         .toInt();
        const char* expenseItems[] = {"세탁비", "비품구입", "식대", "수리비"};
        for (const char* item : expenseItems)
            t.exec(QStringLiteral("Insert Into Goods(Name, InPrice, OutPrice, Mode, Etc) Values(") +
                   SqlText(QString::fromUtf8(item)) + QStringLiteral(", 5000, 0, 2, '')"));
        t.commit();
    }
    const int goodsPrice[] = {4000, 2000, 3000, 1000};
    // Business days run from 10:00 to 10:00; the last one holds `now`.
    const TDateTime lastStart = now.hour() >= 10 ? now.dateOnly().addSecs(10 * 3600) : now.dateOnly().addSecs(-14 * 3600);
    for (int d = 0; d < days; ++d) {
        const TDateTime dayStart = lastStart.addDays(d - days + 1);
        Transaction t(db);
        Block block(t);
        for (int r = 1; r <= rooms; ++r) {
            const int slot = 24 * 60 / StaysPerRoomDay;
            for (int k = 0; k < StaysPerRoomDay; ++k) {
                const TDateTime in = dayStart.addSecs(qint64(k * slot + rng.between(1, 20)) * 60 + rng.between(0, 59));
                if (in > now) break;
                const int pick = rng.between(1, 100);
                const int type = pick <= 68 ? itDayUse : pick <= 88 ? itOvernight : pick <= 91 ? itLongStay
                               : pick <= 96 ? aCancelDayUse : pick <= 98 ? aCancelOvernight : aExchangeDayUse;
                const bool cancelled = type >= 4;
                const int money = type == itDayUse || type == aCancelDayUse || type == aExchangeDayUse ? 20000
                                 : type == itLongStay ? 120000 : 40000;
                // The stay's life: out after a while, cleaning, finished.
                const TDateTime out = in.addSecs(qint64(cancelled ? rng.between(2, 10) : rng.between(60, 120)) * 60);
                const TDateTime clean = out.addSecs(qint64(rng.between(3, 15)) * 60);
                const TDateTime finish = clean.addSecs(qint64(rng.between(15, 30)) * 60);
                auto upTo = [&](TDateTime t) { return t <= now ? t : TDateTime(); };
                const bool hidden = rng.chance(1);
                const QString net = hidden ? QStringLiteral("1") : QStringLiteral("null");
                // Charges first, so that the stay carries their sum.
                QVector<std::pair<int, TDateTime>> charges;
                int addMoney = 0;
                if (!cancelled && rng.chance(30)) {
                    const int n = rng.between(1, 2);
                    for (int i = 0; i < n; ++i) {
                        const int g = rng.between(0, 3);
                        const TDateTime at = in.addSecs(qint64(rng.between(5, 50)) * 60);
                        if (at > now) continue;
                        charges << std::pair{g, at};
                        addMoney += goodsPrice[g];
                    }
                }
                const int cashType = rng.chance(40) ? cashCard : rng.chance(85) ? cashPrepaid : cashDeferred;
                block.add(QStringLiteral("Insert Into Enter(RIndex, InType, InTime, OutTime, CleanTime, FinishTime, "
                                         "InMoney, AddMoney, CashType, Member, EmpSeq, Man, Woman, CarNum, Memo, Net) Values(") +
                          num(r) + u',' + num(type) + u',' + stamp(in) + u',' + stamp(upTo(out)) + u',' +
                          stamp(upTo(clean)) + u',' + stamp(upTo(finish)) + u',' + num(money) + u',' + num(addMoney) + u',' +
                          num(cashType) + u',' + num(rng.chance(10) ? rng.between(1, 8) : 0) + QStringLiteral(",0,") +
                          num(rng.between(0, 2)) + u',' + num(rng.between(0, 2)) + u',' +
                          (rng.chance(40) ? SqlText(num(rng.between(1000, 9999))) : QStringLiteral("''")) +
                          QStringLiteral(",'',") + net + QStringLiteral(") Returning Seq Into :s"));
                ++counts.stays;
                for (const auto& [g, at] : charges) {
                    block.add(QStringLiteral("Insert Into Cash(ESeq, GSeq, Cost, Qty, CashType, ATime, Net) Values(:s,") +
                              num(goods[g]) + u',' + num(goodsPrice[g]) + QStringLiteral(",1,") + num(cashType) + u',' +
                              stamp(at) + u',' + net + u')');
                    ++counts.charges;
                }
                // Door, key and cleaning events of the stay, about four to eight.
                QVector<std::pair<int, TDateTime>> events{{aDoorOpen, in.addSecs(-rng.between(5, 40))},
                                                          {cancelled ? type : type > 3 ? 1 : type, in}};
                if (cancelled) {
                    events << std::pair{aDoorClose, out.addSecs(-rng.between(5, 30))};
                } else {
                    events << std::pair{aDoorClose, in.addSecs(rng.between(5, 40))};
                    if (rng.chance(15)) events << std::pair{aOut, in.addSecs(qint64(rng.between(20, 40)) * 60)};
                    if (rng.chance(20)) events << std::pair{aSettle, out.addSecs(-rng.between(30, 300))};
                    events << std::pair{aCheckOut, out} << std::pair{aCleaning, clean};
                    events << std::pair{type == itOvernight ? aOvernightDone : type == itLongStay ? aLongDone
                                                                                                  : aDayUseDone,
                                        finish.addSecs(-1)};
                    events << std::pair{aCleaningDone, finish};
                }
                for (const auto& [action, at] : events) {
                    if (at > now) continue;
                    block.add(QStringLiteral("Insert Into Room(ESeq, RIndex, RAction, Comm, ATime, Net) Values(:s,") +
                              num(r) + u',' + num(action) + u',' + num(rng.chance(80) ? commAuto : commManual) + u',' +
                              stamp(at) + u',' + net + u')');
                    ++counts.events;
                }
                block.endStay();
            }
        }
        // The day's expenses and a reservation or two.
        for (int i = 0, n = rng.between(1, 3); i < n; ++i) {
            const char* names[] = {"세탁비", "비품구입", "식대", "수리비"};
            block.add(QStringLiteral("Insert Into Expense(Name, Price, Qty, ATime, Etc, Net) Values(") +
                      SqlText(QString::fromUtf8(names[rng.between(0, 3)])) + u',' + num(rng.between(1, 20) * 5000) +
                      QStringLiteral(",1,") + stamp(dayStart.addSecs(qint64(rng.between(60, 600)) * 60)) +
                      QStringLiteral(",'',null)"));
            ++counts.expenses;
        }
        for (int i = 0, n = rng.between(0, 2); i < n; ++i) {
            const TDateTime arrival = dayStart.addDays(rng.between(1, 14));
            block.add(QStringLiteral("Insert Into KReserve(RIndex, Member, SDate, STime, EDate, Cost, ConCost, Etc, WDate) "
                                     "Values(") +
                      num(rng.between(1, rooms)) + u',' + num(rng.between(1, 8)) + u',' + SqlDate(arrival) + u',' +
                      SqlTime(TDateTime::fromTime(rng.between(14, 22), 0)) + u',' + SqlDate(arrival.addDays(1)) +
                      QStringLiteral(",40000,0,''") + u',' + stamp(dayStart.addSecs(3600)) + u')');
            ++counts.reservations;
        }
        block.flush();
        t.commit();
        if (progress) progress(d + 1, days);
    }
    return counts;
}
