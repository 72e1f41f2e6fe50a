#pragma once
// The language library's array pool, one shared pool per element type, usable from any thread.
// Rent hands out an array of at least the asked length from fixed size classes (16, 32, 64 ...
// elements); 0 gives the shared empty array. Arrays are not cleared unless Return is asked to:
// a rented array holds what its previous borrower left (a new one holds default values).
//
// Every loan carries a lease number, so a holder can tell whether the array is still lent to it.
// Return refuses a missing array or one from another pool (ArgumentException) and an array
// that is no longer lent under the given lease (InvalidOperationException), so an array given
// back twice is never lent to two borrowers at once.
//
// A pool keeps every array it made for as long as it lives; the shared pools live for the whole
// process.

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/object/Exceptions.h"

namespace Platform {

template <typename T>
class ArrayPool {
    struct Buffer {
        std::unique_ptr<T[]> data;
        int size = 0;
        int sizeClass = 0;
        const ArrayPool* owner = nullptr;
        std::atomic<std::uint64_t> lease{0};  // 0 while idle
    };

public:
    // One loan of an array: the array and the number it was lent under.
    class Rented {
    public:
        Rented() = default;

        bool Exists() const noexcept { return _buffer != nullptr; }
        // The whole array, which may be longer than asked; empty when there is none.
        std::span<T> Array() const noexcept {
            return _buffer ? std::span<T>(_buffer->data.get(), static_cast<std::size_t>(_buffer->size))
                           : std::span<T>();
        }
        // Whether the array is still lent under this lease (always, for the shared empty array).
        bool IsCurrent() const noexcept {
            return _buffer && _buffer->lease.load(std::memory_order_acquire) == _lease;
        }

    private:
        friend class ArrayPool;
        Rented(Buffer* buffer, std::uint64_t lease) : _buffer(buffer), _lease(lease) {}

        Buffer* _buffer = nullptr;
        std::uint64_t _lease = 0;
    };

    ArrayPool() = default;
    ArrayPool(const ArrayPool&) = delete;
    ArrayPool& operator=(const ArrayPool&) = delete;

    // Never destroyed: a lease checked during static destruction still finds its array.
    static ArrayPool& Shared() {
        static ArrayPool* shared = new ArrayPool();
        return *shared;
    }

    Rented Rent(int minimumLength) {
        if (minimumLength < 0) throw ArgumentException("The length of an array must not be negative.");
        if (minimumLength == 0) return Rented(&EmptyBuffer(), 0);
        int sizeClass = SizeClassOf(minimumLength);
        {
            std::lock_guard lock(_mutex);
            if (Buffer* idle = TakeIdle(sizeClass)) return Lend(idle);
        }
        // Allocated outside the lock; other threads go on renting meanwhile.
        auto buffer = std::make_unique<Buffer>();
        buffer->size = SizeOfClass(sizeClass);
        buffer->data = std::make_unique<T[]>(static_cast<std::size_t>(buffer->size));
        buffer->sizeClass = sizeClass;
        buffer->owner = this;
        std::lock_guard lock(_mutex);
        Buffer* made = buffer.get();
        _buffers.push_back(std::move(buffer));
        // Room for every array of the class, so that a return never allocates.
        _idle[sizeClass].reserve(++_madeInClass[sizeClass]);
        return Lend(made);
    }

    void Return(const Rented& array, bool clearArray = false) {
        Buffer* buffer = array._buffer;
        if (!buffer) throw ArgumentException("There is no array to return.");
        if (buffer == &EmptyBuffer()) return;
        if (buffer->owner != this) throw ArgumentException("The array was not rented from this pool.");
        std::lock_guard lock(_mutex);
        if (!array.IsCurrent()) throw InvalidOperationException("The array was returned already.");
        if (clearArray) std::fill_n(buffer->data.get(), buffer->size, T{});
        buffer->lease.store(0, std::memory_order_release);
        _idle[buffer->sizeClass].push_back(buffer);
    }

private:
    static constexpr int SmallestClassBits = 4;  // 16 elements
    // Classes of 2^4 to 2^30 elements, then one of INT_MAX for anything longer.
    static constexpr int ClassCount = 31 - SmallestClassBits + 1;

    static int SizeClassOf(int length) {
        int bits = std::max(SmallestClassBits, static_cast<int>(std::bit_width(static_cast<unsigned>(length - 1))));
        return std::min(bits, 31) - SmallestClassBits;
    }
    static int SizeOfClass(int sizeClass) {
        int bits = sizeClass + SmallestClassBits;
        return bits >= 31 ? INT_MAX : 1 << bits;
    }

    static Buffer& EmptyBuffer() {
        static Buffer* empty = new Buffer();
        return *empty;
    }

    Buffer* TakeIdle(int sizeClass) {
        std::vector<Buffer*>& idle = _idle[sizeClass];
        if (idle.empty()) return nullptr;
        Buffer* buffer = idle.back();
        idle.pop_back();
        return buffer;
    }

    Rented Lend(Buffer* buffer) {
        std::uint64_t lease = _nextLease++;
        buffer->lease.store(lease, std::memory_order_release);
        return Rented(buffer, lease);
    }

    std::mutex _mutex;
    std::vector<std::unique_ptr<Buffer>> _buffers;
    std::array<std::vector<Buffer*>, ClassCount> _idle;
    std::array<std::size_t, ClassCount> _madeInClass{};
    std::uint64_t _nextLease = 1;
};

}  // namespace Platform
