// The audio callback must not allocate: this file replaces the global operator new of the test
// program with one that counts the allocations of the thread that asked to be watched, and runs
// the mixer under it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_names.h"
#include "platform/audio/mixer.h"

namespace {
thread_local bool watched = false;
std::atomic<int> allocations{0};
}  // namespace

// Every plain form is replaced, so what one form allocates another frees alike (the sanitizer
// checks that new[] is freed by delete[]: all of them are malloc and free here).
namespace {
void* Allocate(std::size_t size) {
    if (watched) allocations.fetch_add(1);
    return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

TEST(MixAllocations, MixingAllocatesNothingOnTheAudioThread) {
    platform::World world;
    auto& audio = world.AddService<platform::AudioService>(world);
    audio.Clips().LoadAll();  // clips are made on the game thread, before they play
    for (int i = 0; i < 40; ++i) {
        auto& source = world.CreateObject("Speaker").AddComponent<platform::AudioSource>();
        source.SetClip(platform::Clip(platform::clips::kAll[i % 20]));
        source.Play();
        source.transform().SetPosition({float(i), 0.0f, 0.0f});
    }
    world.Step(0.02f);  // gains follow the positions: more commands queued

    allocations = 0;
    std::thread audioThread([&audio] {
        std::vector<float> buffer(2 * 480);
        watched = true;
        for (int i = 0; i < 200; ++i) audio.GetMixer().Mix(buffer.data(), 480);
        watched = false;
    });
    audioThread.join();
    EXPECT_GT(audio.GetMixer().SoundingVoices(), 0) << "something was mixed";
    EXPECT_EQ(allocations.load(), 0);

    // The counter works: the same hook sees an allocation on a watched thread.
    watched = true;
    void* probe = ::operator new(sizeof(int));
    watched = false;
    ::operator delete(probe);
    EXPECT_EQ(allocations.load(), 1);
}

}  // namespace
