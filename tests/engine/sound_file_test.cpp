#include "engine/audio/SoundFile.h"

#include <gmock/gmock.h>

#include "tests/engine/SoundFiles.h"

namespace {

using engine::SoundView;

class Bytes final : public engine::FileBytes {
public:
    explicit Bytes(std::string contents) : contents_(std::move(contents)) {}

    std::uint64_t size() const override { return contents_.size(); }

    std::size_t read(std::uint64_t at, char* into, std::size_t count) const override {
        if (at >= contents_.size()) return 0;
        return contents_.copy(into, count, at);
    }

private:
    std::string contents_;
};

struct Viewed {
    SoundView view;
    std::string bytes;  // All of the view.
};

Viewed viewOf(const std::string& contents) {
    const Bytes file(contents);
    Viewed viewed{engine::viewOf(file), {}};
    viewed.bytes.resize(viewed.view.size());
    viewed.bytes.resize(viewed.view.read(file, 0, viewed.bytes.data(), viewed.bytes.size()));
    return viewed;
}

// Frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz, 417 bytes each.
std::string mpegFrames(int count) {
    std::string frames;
    for (int frame = 0; frame < count; ++frame) frames += std::string("\xff\xfb\x90\xc4", 4) + std::string(413, 'U');
    return frames;
}

// The tag that the view starts with: an empty one of our own, so that the library knows an MP3 by it.
const std::string kOwnTag = std::string("ID3\3\0\0\0\0\0\12", 10) + std::string(10, '\0');

TEST(SoundFile, AnMp3IsViewedAsItsFramesAloneWithoutAnyOfItsTags) {
    const std::string audio = mpegFrames(3);
    const std::string lyrics = "LYRICSBEGIN" + std::string("IND00003110") + "000022" + "LYRICS200";
    for (const std::string& file : {
             tagOf(titleFrame("Tovi")) + lastVersionTagOf(titleFrame("Tovi", true)) + audio,
             tagOf("") + std::string(100, '\0') + audio,  // Padding that the tag does not count.
             audio + lyrics + apeTag() + oldTag(),
             audio + lastVersionTagOf(titleFrame("Tovi", true)),
             audio + "LYRICSBEGIN" + "Tovi's song" + "LYRICSEND" + oldTag(),
         }) {
        const Viewed viewed = viewOf(file);
        EXPECT_EQ(viewed.view.kind, SoundView::Kind::Mp3) << viewed.view.damage;
        EXPECT_TRUE(viewed.bytes == kOwnTag + audio) << file.size();
    }
}

// So the library's readers of tags, which trusted them, never see them.
TEST(SoundFile, AnMp3WhoseTagsLieAboutTheirSizesIsDamaged) {
    const std::string audio = mpegFrames(3);
    std::string apeClaimingMore = apeTag();
    apeClaimingMore.replace(apeClaimingMore.size() - 32 + 12, 4, lowFirst(1 << 20, 4));
    std::string lyricsClaimingMore = "LYRICSBEGIN" + std::string("IND00003110") + "999999" + "LYRICS200";
    for (const std::string& file : {
             textClaiming(0x80000000) + audio,
             tagOf(titleFrame("Tovi")).substr(0, 15),
             "ID3" + std::string("\3\0\0", 3) + syncSafe(5000) + audio,
             audio + apeClaimingMore,
             audio + lyricsClaimingMore,
             audio + "Tovi's song" + "LYRICSEND",
             audio + "3DI" + std::string("\4\0\0", 3) + syncSafe(2000),
             std::string("\xff\xfb\x90\xc4", 4) + "cut short",
             "ID3" + std::string("\3\0\0", 3) + syncSafe(0) + "no frames at all",
         }) {
        EXPECT_EQ(viewOf(file).view.kind, SoundView::Kind::Damaged) << file.substr(0, 16);
    }
}

TEST(SoundFile, AWaveIsViewedAsItsFormatAndItsWholeFrames) {
    const std::string frames = std::string(4 * 1000, 'S');  // Of two channels of 16 bits.
    const std::string format = lowFirst(1, 2) + lowFirst(2, 2) + lowFirst(44100, 4) + lowFirst(4 * 44100, 4) +
                               lowFirst(4, 2) + lowFirst(16, 2);
    const std::string written = "RIFF" + lowFirst(36 + frames.size(), 4) + "WAVE" + waveChunk("fmt ", format) + "data" +
                                lowFirst(frames.size(), 4);
    const std::string cutShort = "data" + lowFirst(8000, 4) + frames + "SS";  // Half a frame more than 1000.
    const std::string oneLoop = waveChunk("smpl", std::string(28, '\0') + lowFirst(1, 4) + std::string(4 + 24, '\0'));
    for (const std::string& file : {
             wave({infoList({{"INAM", std::string("Tovi", 5)}}), waveChunk("fmt ", format + "xx"), oneLoop, cutShort}),
             wave({waveChunk("fact", "odd"), waveChunk("fmt ", format), waveChunk("data", frames), oneLoop}),
         }) {
        const Viewed viewed = viewOf(file);
        EXPECT_EQ(viewed.view.kind, SoundView::Kind::Wave) << viewed.view.damage;
        EXPECT_TRUE(viewed.bytes == written + frames);
    }
}

// A walk that ran through all of a large file of empty chunks took a second. The texts of lists count as chunks.
TEST(SoundFile, AWaveWhoseChunksLeadNowhereIsDamaged) {
    std::string zeros = wave({});
    zeros.resize(20 << 20);
    std::string empties = wave({});
    for (int chunk = 0; chunk < 1000; ++chunk) empties += waveChunk("JUNK", "");
    const std::string manyTexts =
        infoList(std::vector(64, std::pair<std::string, std::string>("INAM", std::string("Tovi", 5))));
    for (const std::string& file :
         {zeros, empties + waveFormat(1) + kWaveSound, wave({waveFormat(1), manyTexts, kWaveSound})}) {
        EXPECT_EQ(viewOf(file).view.kind, SoundView::Kind::Damaged);
    }
}

// None of the library's readers of AIFF files sees one: its samples are read as a wave's, however the view is read.
TEST(SoundFile, AnAiffFileIsViewedAsAWave) {
    std::string samples;
    std::string turned;
    for (int sample = 0; sample < 999; ++sample) {
        samples += highFirst(0x123456 + sample, 3);
        turned += lowFirst(0x123456 + sample, 3);
    }
    const std::string format =
        highFirst(1, 2) + highFirst(999, 4) + highFirst(24, 2) + std::string("\x40\x0e\xac\x44\0\0\0\0\0\0", 10);
    const std::string file =
        aiff({aiffChunk("NAME", "Tovi"), aiffChunk("COMM", format), aiffChunk("SSND", std::string(8, '\0') + samples)});
    const Bytes bytes(file);
    const SoundView view = engine::viewOf(bytes);
    ASSERT_EQ(view.kind, SoundView::Kind::Wave) << view.damage;
    for (const std::size_t step : {1, 2, 4, 4096}) {
        std::string read(view.size(), '\0');
        for (std::size_t at = 0; at < read.size(); at += step) {
            view.read(bytes, at, read.data() + at, std::min(step, read.size() - at));
        }
        EXPECT_TRUE(read == viewOf(wave({waveFormat(1, 24), waveChunk("data", turned)})).bytes) << step;
    }
}

// The rate is an 80-bit float. One of the old rates that is not a whole number plays at the nearest one.
TEST(SoundFile, AnAiffRateMustBeARateThatPlays) {
    const auto withRate = [](const std::string& rate) {
        const std::string format = highFirst(1, 2) + highFirst(32, 4) + highFirst(16, 2) + rate;
        return aiff({aiffChunk("COMM", format), kAiffSound});
    };
    const std::string oldMacRate("\x40\x0d\xad\xdd\x17\x45\xd1\x74\x5d\x00", 10);  // 22254.5454...
    EXPECT_EQ(viewOf(withRate(oldMacRate)).view.kind, SoundView::Kind::Wave);
    for (const std::string& rate : {std::string("\x7f\xff\x80\0\0\0\0\0\0\0", 10),    // Endless
                                    std::string("\x7f\xff\xc0\0\0\0\0\0\0\0", 10),    // Not a number
                                    std::string("\xc0\x0e\xac\x44\0\0\0\0\0\0", 10),  // -44100
                                    std::string("\x40\x3e\x80\0\0\0\0\0\0\0", 10)}) {
        EXPECT_EQ(viewOf(withRate(rate)).view.kind, SoundView::Kind::Damaged);
    }
}

}  // namespace
