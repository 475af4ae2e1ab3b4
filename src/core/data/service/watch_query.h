#pragma once

#include "core/data/service/realtime_client.h"
#include "core/data/service/write_aware_client.h"
#include "core/reactive/stream.h"

#include <QDateTime>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

namespace ostrelo {

// An event without data: "fetch again".
struct RefreshEvent {};

// A counter that keeps two watches started in the same microsecond apart.
int nextWatchNumber();

namespace watch_detail {
// Runs `fetch` holding a copy of it until the fetch ends. A coroutine lambda keeps its captures
// in the lambda object, not in its frame: without the copy, a fetch still running when its watch
// is cancelled would go on with captures that were destroyed with the watch.
template <typename T> QCoro::Task<T> fetchHoldingCaptures(std::function<QCoro::Task<T>()> fetch) {
    QCoro::Task<T> fetching = fetch();
    T value = co_await std::move(fetching);
    co_return value;
}
} // namespace watch_detail

// A live list of the remote backend: fetches at once, and again (debounced) after a local
// write, after a change of one of `tables` reported by the service, and on each event of
// `refresh`. A failed fetch delivers its error and the next trigger tries again; nothing is
// delivered after the listener cancels.
template <typename T>
Stream<T> watchQuery(std::shared_ptr<RealtimeClient> realtime,
                     std::function<QCoro::Task<T>()> fetch, QStringList tables,
                     std::optional<Stream<RefreshEvent>> refresh = std::nullopt,
                     std::chrono::milliseconds debounce = std::chrono::milliseconds(150)) {
    return Stream<T>([=](StreamListener<T> listener) {
        struct Watch {
            StreamListener<T> listener;
            std::function<QCoro::Task<T>()> fetch;
            bool cancelled = false;
            QTimer timer;
            QMetaObject::Connection writes;
            Subscription refresh;
            std::shared_ptr<RealtimeChannel> channel;
            QMetaObject::Connection joins;
            bool missedChanges = false;

            void emitStep(const std::shared_ptr<Watch>& self) {
                if (cancelled)
                    return;
                std::weak_ptr<Watch> weak = self;
                watch_detail::fetchHoldingCaptures(fetch).then(
                    [weak](const T& value) {
                        auto watch = weak.lock();
                        if (watch && !watch->cancelled && watch->listener.onData)
                            watch->listener.onData(value);
                    },
                    [weak](const std::exception&) {
                        auto watch = weak.lock();
                        if (watch && !watch->cancelled && watch->listener.onError)
                            watch->listener.onError(ErrorInfo::fromCurrent());
                    });
            }
        };
        auto watch = std::make_shared<Watch>();
        watch->listener = std::move(listener);
        watch->fetch = fetch;
        watch->timer.setSingleShot(true);
        watch->timer.setInterval(debounce);
        std::weak_ptr<Watch> weak = watch;
        QObject::connect(&watch->timer, &QTimer::timeout, [weak] {
            if (auto watch = weak.lock())
                watch->emitStep(watch);
        });
        const auto schedule = [weak] {
            if (auto watch = weak.lock(); watch && !watch->cancelled)
                watch->timer.start(); // a running timer starts over
        };

        watch->emitStep(watch);
        if (refresh)
            watch->refresh = refresh->listen([schedule](const RefreshEvent&) { schedule(); });
        watch->writes = QObject::connect(&LocalWrites::instance(), &LocalWrites::written, schedule);
        if (realtime) {
            const QString name =
                QStringLiteral("watch:%1:%2")
                    .arg(
                        tables.join(QLatin1Char(',')),
                        QString::number(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch() * 1000 +
                                        nextWatchNumber()));
            watch->channel = realtime->channel(name);
            for (const QString& table : tables)
                watch->channel->onChanges(table, [schedule](const RealtimeChange&) { schedule(); });
            // Changes made while the channel was down were never reported: fetch again each
            // time it is joined after a dropped connection or a channel error, including a
            // first join that was lost before its answer arrived.
            RealtimeChannel* channel = watch->channel.get();
            watch->joins = QObject::connect(
                channel, &RealtimeChannel::stateChanged, [weak, schedule, channel] {
                    auto watch = weak.lock();
                    if (!watch)
                        return;
                    if (channel->state() == RealtimeChannel::State::Errored) {
                        watch->missedChanges = true;
                    } else if (channel->state() == RealtimeChannel::State::Joined &&
                               watch->missedChanges) {
                        watch->missedChanges = false;
                        schedule();
                    }
                });
            watch->channel->subscribe();
        }

        return Subscription([watch, realtime] {
            watch->cancelled = true;
            watch->timer.stop();
            watch->refresh.cancel();
            QObject::disconnect(watch->writes);
            QObject::disconnect(watch->joins);
            if (realtime && watch->channel)
                realtime->removeChannel(watch->channel).then([] {}, [](const std::exception&) {});
        });
    });
}

} // namespace ostrelo
