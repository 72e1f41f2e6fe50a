#pragma once
// A large buffer of fresh, zero-filled pages, given back to the system when it goes: for loading a
// whole file of up to a few hundred megabytes. The pages are asked for as huge pages where the
// system allows, so that filling 100 MB takes some fifty page faults rather than twenty-five
// thousand. Not copyable; moving hands the pages over.

#include <cstddef>
#include <span>

namespace Platform::IO {

class PageBuffer {
public:
    PageBuffer() = default;
    // Throws std::bad_alloc when the system has no room for size bytes.
    explicit PageBuffer(std::size_t size);
    ~PageBuffer();
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    char* Data() const { return _data; }
    std::size_t Size() const { return _size; }
    std::span<char> Span() const { return {_data, _size}; }

private:
    void Release() noexcept;

    char* _data = nullptr;
    std::size_t _size = 0;
};

}  // namespace Platform::IO
