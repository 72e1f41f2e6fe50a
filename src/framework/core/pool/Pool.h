#pragma once
// A pool that makes its items itself: Spawn hands out the item free longest, reset (ResetInternal),
// or a new one (CreateInternal), entered, injected once by the pool's context; either way an
// ISpawnable is told. Prespawn makes items in advance, free and injected, telling none.
// Pool<TItem, TPoolModel> spawns without an argument, Pool<TItem, TModel, TPoolModel> with one.

#include "framework/core/pool/Collector.h"

namespace Velmo::Tamber::Pool {

template <typename... Ts>
class Pool;

template <typename TItem, typename TPoolModel>
class Pool<TItem, TPoolModel> : public Collector<TItem, TPoolModel> {
public:
    using typename Collector<TItem, TPoolModel>::Created;

    virtual TItem* Spawn() {
        TItem* item = this->TakeFree();
        if (item) {
            ResetInternal(item);
        } else {
            item = this->Adopt(CreateInternal());
            this->Inject(item);
        }
        this->TellSpawned(item);
        return item;
    }

protected:
    virtual Created CreateInternal() = 0;
    virtual void ResetInternal(TItem* item) = 0;

    void Prespawn(int count) {
        for (int i = 0; i < count; ++i) {
            Created created = CreateInternal();
            TItem* item = Factory::PointerOf<TItem>(created);
            this->Deactivate(item);
            this->Adopt(std::move(created), true);
            this->Inject(item);
        }
    }
};

template <typename TItem, typename TModel, typename TPoolModel>
class Pool<TItem, TModel, TPoolModel> : public Collector<TItem, TPoolModel> {
public:
    using typename Collector<TItem, TPoolModel>::Created;

    virtual TItem* Spawn(const TModel& model) {
        TItem* item = this->TakeFree();
        if (item) {
            ResetInternal(item, model);
        } else {
            item = this->Adopt(CreateInternal(model));
            this->Inject(item);
        }
        this->TellSpawned(item);
        return item;
    }

protected:
    virtual Created CreateInternal(const TModel& model) = 0;
    virtual void ResetInternal(TItem* item, const TModel& model) = 0;

    void Prespawn(int count, const TModel& model) {
        for (int i = 0; i < count; ++i) {
            Created created = CreateInternal(model);
            TItem* item = Factory::PointerOf<TItem>(created);
            this->Deactivate(item);
            this->Adopt(std::move(created), true);
            this->Inject(item);
        }
    }
};

}  // namespace Velmo::Tamber::Pool
