/*
 * Turns addresses into sprites, sprite libraries, fonts and bytes: the catalog names the file of
 * an address, the store gives its path, and the result is built or read from there. Sprites,
 * libraries and atlases are remembered by weak links alone, so an entry may outlive its object and
 * is filled again on the next request. A sprite's texture is given only the means to decode
 * itself. With decoding ahead on, loading also lists that texture, and a step at the end of each
 * frame starts it or drops it from the list.
 */
#include "Engine/Assets/Assets.h"

#include "Base/Files.h"
#include "Base/Format.h"
#include "Base/Log.h"
#include "Base/MappedFile.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Render/DecodeQueue.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/PictureCodec.h"
#include "Engine/Render/Texture.h"

namespace Zorvala {
namespace {

/// Drawn as plain colour, which needs no texture and so joins any batch.
constexpr std::string_view kWhiteSprite = "white";
constexpr const char* kFontAddresses[] = {"Font/Main", "Font/Fallback"};
/// A page draws what it loads within a frame or two of opening. What a hidden view loads, such as the lobby's bars
/// behind the title page, is decoded again when it shows.
constexpr double kUndrawnSeconds = 3;
/// Decoding ahead waits for the pictures that frames draw, one at a time. What could not start within the frames that a
/// page takes to draw what it loaded belongs to a hidden view, such as the bars that the first screens build out of
/// sight, and is decoded when it is drawn.
constexpr double kUnstartedSeconds = 0.05;

template <class T>
Ref<T> Held(const Catalog::Map<Weak<T>>& loaded, std::string_view address) {
    // Finding the key is not enough, since the entry stays after its object is gone; the lock
    // decides.
    const auto found = loaded.find(address);
    return found == loaded.end() ? nullptr : found->second.Lock();
}

}  // namespace

Assets::Assets() : _store(MakeRef<AssetStore>()) {}

// Defined here because destroying the font needs the full type, which the header only declares.
Assets::~Assets() = default;

void Assets::Open(const std::filesystem::path& folder) {
    ReadCatalog(folder);
    ServeLayouts();
}

void Assets::ReadCatalog(const std::filesystem::path& folder) {
    _store->Open(folder);
}

void Assets::ServeLayouts() {
    // The source keeps a pointer to this object, so it must not be called after this object is
    // gone. Asking Exists first keeps a layout without a file from being logged as an error.
    World::Get<Layouts>().SetSource(
        [this](const std::string& address) { return Exists(address) ? LoadBytes(address) : std::nullopt; });
}

// Asks the catalog alone: a file whose group is not downloaded yet still counts, though loading it
// gives none.
bool Assets::Exists(std::string_view address) const {
    const Catalog& catalog = _store->CurrentCatalog();
    return catalog.Sprites.contains(address) || catalog.Libraries.contains(address) || catalog.Assets.contains(address);
}

bool Assets::IsLoaded(std::string_view address) const {
    return Held(_sprites, address) || Held(_libraries, address);
}

Ref<Sprite> Assets::LoadSprite(std::string_view address) {
    if (Ref<Sprite> held = Held(_sprites, address)) return held;
    const CatalogSprite* entry = Find(_store->CurrentCatalog().Sprites, address, "sprite");
    const auto path = entry != nullptr ? Locate(address, entry->File) : std::nullopt;
    if (!path) return nullptr;

    Ref<Sprite> sprite = MakeRef<Sprite>();
    sprite->Address = address;
    // The white sprite goes without a texture, but it still needs a catalog entry and a file that
    // can be located, or the return above is taken.
    sprite->Texture = address == kWhiteSprite ? nullptr : LoadAtlas(entry->File, *path);
    sprite->Texels = entry->Texels;
    sprite->Size = entry->Size;
    sprite->Border = entry->Border;
    sprite->Pivot = entry->Pivot;
    _sprites[sprite->Address] = sprite;
    return sprite;
}

Ref<SpriteLibrary> Assets::LoadLibrary(std::string_view address) {
    if (Ref<SpriteLibrary> held = Held(_libraries, address)) return held;
    const auto* categories = Find(_store->CurrentCatalog().Libraries, address, "sprite library");
    if (categories == nullptr) return nullptr;

    Ref<SpriteLibrary> library = MakeRef<SpriteLibrary>();
    library->Address = address;
    for (const auto& [category, frames] : *categories) {
        for (const std::string& frame : frames) {
            const Ref<Sprite> sprite = LoadSprite(frame);
            // One missing frame fails the whole library. It is remembered only after the loop, so
            // a half-filled one is never shared.
            if (!sprite) return nullptr;
            library->Categories[category].push_back(sprite);
        }
    }
    _libraries[library->Address] = library;
    return library;
}

std::optional<std::filesystem::path> Assets::LocateBytes(std::string_view address) {
    const std::string* file = Find(_store->CurrentCatalog().Assets, address, "asset");
    return file != nullptr ? Locate(address, *file) : std::nullopt;
}

std::optional<std::string> Assets::LoadBytes(std::string_view address) {
    const auto path = LocateBytes(address);
    if (!path) return std::nullopt;
    std::optional<std::string> bytes = Files::Read(*path);
    if (!bytes) ReportOnce(Format("The asset '{0}' cannot be read from {1}.", address, path->string()));
    return bytes;
}

std::shared_ptr<const MappedFile> Assets::MapBytes(std::string_view address) {
    const auto path = LocateBytes(address);
    if (!path) return nullptr;
    std::shared_ptr<const MappedFile> bytes = MappedFile::Open(*path);
    if (!bytes) ReportOnce(Format("The asset '{0}' cannot be read from {1}.", address, path->string()));
    return bytes;
}

// Built once and then kept, even when no typeface could be opened, so SetDecoders must come before
// the first call: a later rasterizer does not change a font that exists. A missing or broken file
// is skipped and the other still serves.
Font& Assets::MainFont() {
    if (_font) return *_font;
    std::vector<std::unique_ptr<Typeface>> typefaces;
    for (const char* address : kFontAddresses) {
        std::optional<std::string> file = _rasterizer ? LoadBytes(address) : std::nullopt;
        if (!file) continue;
        if (std::unique_ptr<Typeface> typeface = _rasterizer->Open(std::move(*file), Font::kPixelsPerEm)) {
            typefaces.push_back(std::move(typeface));
        } else {
            ReportOnce(Format("The font '{0}' is broken.", address));
        }
    }
    _font = std::make_unique<Font>(std::move(typefaces));
    return *_font;
}

const PictureCodec& Assets::Codec() const {
    if (!_codec) throw std::logic_error("No picture codec is installed.");
    return *_codec;
}

void Assets::SetDecoders(std::shared_ptr<PictureCodec> codec, std::shared_ptr<GlyphRasterizer> rasterizer) {
    _codec = std::move(codec);
    _rasterizer = std::move(rasterizer);
}

// The result points into the catalog's own map, so it must not be kept across a change of the
// catalog. `kind` only words the error.
template <class T>
const T* Assets::Find(const Catalog::Map<T>& entries, std::string_view address, std::string_view kind) {
    const auto found = entries.find(address);
    if (found != entries.end()) return &found->second;
    if (!address.empty()) ReportOnce(Format("There is no {0} at the address '{1}'.", kind, address));
    return nullptr;
}

std::optional<std::filesystem::path> Assets::Locate(std::string_view address, const std::string& file) {
    std::optional<std::filesystem::path> path = _store->Locate(file);
    if (!path) ReportOnce(Format("'{0}' is needed before the group of its file '{1}' is downloaded.", address, file));
    return path;
}

std::shared_ptr<Texture> Assets::LoadAtlas(const std::string& file, const std::filesystem::path& path) {
    // Keyed by the located path, so that all sprites of one file share a texture. The reference
    // lets the new atlas be stored below without a second lookup.
    std::weak_ptr<Texture>& loaded = _atlases[path.string()];
    std::shared_ptr<Texture> atlas = loaded.lock();
    if (!atlas) {
        // The path and the codec are copied into the function, so it does not depend on this
        // object. An atlas made before SetDecoders keeps the codec of that time. The file is read
        // inside, so each decoding reads it anew.
        atlas = std::make_shared<Texture>(file, [path, codec = _codec] {
            const std::optional<std::string> bytes = Files::Read(path);
            return bytes && codec ? codec->DecodeAtlas(*bytes) : std::nullopt;
        });
        loaded = atlas;
    }
    // Also done for an atlas that was already alive, which renews its time in the list.
    if (_decodesAhead) DecodeAhead(atlas);
    return atlas;
}

void Assets::DecodeAhead(const std::shared_ptr<Texture>& atlas) {
    // An atlas with an id, or one that drawing already asks for, needs no decoding ahead.
    if (atlas->Id() != 0 || atlas->IsWantedForDrawing()) return;
    const auto held =
        std::ranges::find_if(_decodedAhead, [&](const DecodedAhead& each) { return each.Atlas.lock() == atlas; });
    if (held == _decodedAhead.end()) {
        _decodedAhead.push_back({atlas, Time::Now()});
    } else {
        held->Since = Time::Now();
    }
}

void Assets::ForgetUndrawn() {
    const double now = Time::Now();
    const auto isHeld = [](const DecodedAhead& each) {
        const std::shared_ptr<Texture> atlas = each.Atlas.lock();
        return atlas && atlas->IsDecodeStarted() && atlas->HoldsDecoded();
    };
    // False while an atlas in the list has begun decoding and still holds its picture; this is
    // what limits decoding ahead to one at a time.
    bool mayStart = !std::ranges::any_of(_decodedAhead, isHeld);
    std::erase_if(_decodedAhead, [&](const DecodedAhead& each) {
        const std::shared_ptr<Texture> atlas = each.Atlas.lock();
        // Off the list goes an atlas that was released, has an id or is wanted by drawing, as
        // nothing is left to do for it here.
        if (!atlas || atlas->Id() != 0 || atlas->IsWantedForDrawing()) return true;
        if (!atlas->IsDecodeStarted()) {
            // With an atlas listed at 10.00 s, a frame at 10.04 may still start it, and one at
            // 10.06 drops it. The exchange below lets only the first waiting entry try in a frame,
            // even if the queue then has no room.
            if (now - each.Since > kUnstartedSeconds) return true;
            // At the frame's end, so that what the frame draws has gone first.
            if (std::exchange(mayStart, false) && DecodeQueue::Shared().HasRoomAhead()) atlas->Prefetch(false);
            return false;
        }
        // A started atlas listed at 10 s is kept until after 13 s. From then on it leaves the list
        // once ForgetDecoded returns true; until that happens it is tried again every frame.
        return now - each.Since > kUndrawnSeconds && atlas->ForgetDecoded();
    });
}

void Assets::ReportOnce(const std::string& error) {
    // The whole text is the key, so the same failure at another address is still logged.
    if (_reported.insert(error).second) Log::Error(error);
}

void ReadField(const FieldValue& value, Ref<Sprite>& field) {
    field = World::Get<Assets>().LoadSprite(value.Text());
}

void ReadField(const FieldValue& value, std::vector<Ref<Sprite>>& field) {
    field.clear();
    // A word whose sprite cannot be loaded leaves a null in its place, so positions in the list
    // match the words.
    for (const FieldValue& word : value.Words()) ReadField(word, field.emplace_back());
}

void ReadField(const FieldValue& value, Ref<SpriteLibrary>& field) {
    field = World::Get<Assets>().LoadLibrary(value.Text());
}

}  // namespace Zorvala
