#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

struct zip;

namespace keeneye {

/// A pack or an asset that can't be read.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The 32 hexadecimal digits that tell one version of a pack's file from another.
std::string VersionHash(std::string_view file);

class Pack;

/// The type of an asset as a value, for code that finds assets without being a template.
struct AssetType {
    std::type_index Id;
    std::shared_ptr<const void> (*Read)(Pack& pack, const std::string& name);

    template <class T>
    static AssetType Of() {
        return {typeid(T), [](Pack& pack, const std::string& name) -> std::shared_ptr<const void> {
                    const auto asset = std::make_shared<T>();
                    return ReadAsset(pack, name, *asset) ? asset : nullptr;
                }};
    }
};

/// A named set of assets, read from a zip file. An asset is made when it is first asked for, and then shared.
///
/// A type becomes an asset by having `bool ReadAsset(Pack&, const std::string& name, T& out)`, which answers false
/// when the pack holds no such asset and throws when it is malformed.
class Pack : public std::enable_shared_from_this<Pack> {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    static constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

    /// Throws `AssetError` for a file that is not a pack, is damaged or unpacks to more than `kMaxBytes`.
    static std::shared_ptr<Pack> Open(std::string_view file);
    /// Leaves the entries on the disk until they are asked for, so their damage shows only then. The file may be
    /// deleted or replaced meanwhile.
    static std::shared_ptr<Pack> OpenOnDisk(const std::string& path);

    Pack(std::string name, Files files) : _name(std::move(name)), _files(std::move(files)) {}

    const std::string& Name() const { return _name; }
    /// Those that are in memory.
    const Files& Entries() const { return _files; }
    /// The bytes of an entry such as "coin.webp"; null when there is none. Good until `UnloadUnused`.
    const std::string* File(std::string_view entry) const;

    /// Null when there is no such asset, and also, with a console error, when it is malformed.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& name) {
        return std::static_pointer_cast<const T>(Load(AssetType::Of<T>(), name));
    }
    std::shared_ptr<const void> Load(AssetType type, const std::string& name);

    /// For an asset that another one is made of: throws `AssetError` where `Load` answers null.
    template <class T>
    std::shared_ptr<const T> Require(const std::string& name) {
        if (auto asset = Load<T>(name)) return asset;
        throw AssetError("the asset \"" + name + "\" is missing");
    }

    /// Frees the assets that nothing else refers to, with their textures, and the entries that are on the disk too.
    void UnloadUnused() {
        int all = std::numeric_limits<int>::max();
        UnloadUnused(all);
    }
    /// The same, but frees no more than `budget` of them, and takes those from it. True when none is left to free.
    bool UnloadUnused(int& budget);

private:
    std::string _name;
    std::shared_ptr<zip> _onDisk;
    mutable Files _files;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _loaded;
};

}  // namespace keeneye
