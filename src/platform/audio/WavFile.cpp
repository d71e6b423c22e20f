/*
 * Converts between the bytes of a RIFF WAVE file and interleaved 16-bit samples. Decoding walks
 * the chunks by their declared sizes, checks the format, remembers where the sample bytes lie, and
 * converts them only after the walk, so the two chunks may come in either order. Encoding writes a
 * fixed 44-byte header followed by the samples. Both directions assemble numbers byte by byte, low
 * byte first, so the host's byte order does not matter.
 */
#include "platform/audio/WavFile.h"

namespace Platform {

namespace {

// The caller must have checked that four bytes exist at this offset. Going through unsigned char
// keeps a byte of 0x80 or more from sign-extending into the higher bytes.
std::uint32_t ReadU32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t ReadU16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutU16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

std::optional<WavData> Refuse(std::string* reason, const char* why) {
    if (reason != nullptr)
        *reason = why;
    return std::nullopt;
}

}  // namespace

std::optional<WavData> WavFile::Decode(std::string_view bytes, std::string* reason) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Refuse(reason, "not a RIFF WAVE file");

    WavData out;
    bool haveFormat = false;
    std::optional<std::string_view> data;
    std::size_t at = 12;
    // Fewer than eight bytes left cannot hold a chunk header, so such a tail ends the walk without
    // an error.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = ReadU32(bytes, at + 4);
        at += 8;
        // Comparing with what remains, rather than adding the size to the offset, cannot overflow;
        // the loop condition keeps the offset within the file here.
        if (size > bytes.size() - at)
            return Refuse(reason, "a chunk runs past the end of the file");
        const std::string_view body = bytes.substr(at, size);
        if (id == "fmt ") {
            if (size < 16)
                return Refuse(reason, "the format chunk is too short");
            const std::uint16_t encoding = ReadU16(body, 0);
            const std::uint16_t channels = ReadU16(body, 2);
            const std::uint32_t frequency = ReadU32(body, 4);
            const std::uint16_t blockAlign = ReadU16(body, 12);
            const std::uint16_t bits = ReadU16(body, 14);
            if (encoding != 1 || bits != 16)
                return Refuse(reason, "not 16-bit PCM");
            if (channels < 1 || channels > 2)
                return Refuse(reason, "neither mono nor stereo");
            if (frequency < 1000 || frequency > 384000)
                return Refuse(reason, "the sample rate is out of range");
            // Two bytes per sample gives 2 for mono and 4 for stereo; the conversion below relies
            // on this packing.
            if (blockAlign != channels * 2)
                return Refuse(reason, "the frame size does not match the channels");
            out.channels = channels;
            out.frequency = static_cast<int>(frequency);
            haveFormat = true;
        } else if (id == "data") {
            // Only a view into the caller's bytes is kept; a later data chunk replaces an earlier
            // one.
            data = body;
        }
        // A 5-byte body advances by 6. If the last pad byte is absent, the offset passes the end
        // and the loop stops.
        at += size + (size & 1u);  // chunks are padded to an even length
    }
    if (!haveFormat)
        return Refuse(reason, "no format chunk");
    if (!data)
        return Refuse(reason, "no data chunk");

    // A trailing partial frame is dropped.
    const std::size_t frameBytes = static_cast<std::size_t>(out.channels) * 2;
    // Dividing first rounds down to whole frames: 10 stereo bytes make 2 frames, hence 4 samples.
    const std::size_t count = data->size() / frameBytes * out.channels;
    out.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        out.samples[i] = static_cast<std::int16_t>(ReadU16(*data, 2 * i));
    return out;
}

std::string WavFile::Encode(int frequency, int channels, std::span<const std::int16_t> samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 44 - 8 = 36, plus the data.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(frequency));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    PutU32(out, static_cast<std::uint32_t>(frequency * channels * 2));
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (const std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace Platform
