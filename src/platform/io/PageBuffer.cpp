/*
 * Owns one anonymous private memory mapping, made by the constructor and unmapped by Release. The
 * pointer and the size change together, so a null pointer with size 0 is the empty state that
 * default, zero-sized and moved-from buffers share.
 */
#include "platform/io/PageBuffer.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace Platform::IO {

PageBuffer::PageBuffer(std::size_t size) {
    // mmap refuses a length of zero, so an empty buffer maps nothing.
    if (size == 0) return;
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    // Only advice: without huge pages the buffer works the same, with more page faults.
    ::madvise(memory, size, MADV_HUGEPAGE);
    _data = static_cast<char*>(memory);
    _size = size;
}

PageBuffer::~PageBuffer() { Release(); }

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : _data(std::exchange(other._data, nullptr)), _size(std::exchange(other._size, 0)) {}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        _data = std::exchange(other._data, nullptr);
        _size = std::exchange(other._size, 0);
    }
    return *this;
}

void PageBuffer::Release() noexcept {
    // munmap needs the full mapped length, so _size is cleared only afterwards.
    if (_data) ::munmap(_data, _size);
    _data = nullptr;
    _size = 0;
}

}  // namespace Platform::IO
