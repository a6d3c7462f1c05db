#pragma once

#include <string>
#include <string_view>

/// Typed views of single settings in the plain settings store. They cache nothing, so make one where it is needed.
namespace Zorvala::TypedPrefs {

struct Config {
    /// The prefix of every stored key.
    static constexpr std::string_view PEFIX_FMT = "kZem";
};

/// One typed setting.
template <class T>
class IPrefs {
public:
    virtual ~IPrefs() = default;

    virtual T GetValue() const = 0;
    virtual IPrefs& SetValue(const T& value) = 0;
    virtual void Save() = 0;
    /// Stores the default value.
    virtual void Reset() = 0;
    virtual void DeleteKey() = 0;
};

/// One prefixed key of the store, whatever its type.
class StoredKey {
public:
    /// Empties the whole store, keys without the prefix too.
    static void DeleteAll();

protected:
    explicit StoredKey(std::string_view key);

    bool HasKey() const;
    int GetInt() const;
    float GetFloat() const;
    std::string GetString() const;
    void SetInt(int value);
    void SetFloat(float value);
    void SetString(std::string value);
    void Remove();
    static void Flush();
    void LogUndecodable(std::string_view why) const;

private:
    std::string _internalKey;
};

/// A setting with a default value. A derived class supplies the encoding.
template <class T>
class PrefsBase : public IPrefs<T>, public StoredKey {
public:
    PrefsBase(std::string_view key, T defaultValue) : StoredKey(key), _defaultValue(std::move(defaultValue)) {}

    T GetValue() const final { return HasKey() ? GetValueWhenHasKey() : _defaultValue; }
    IPrefs<T>& SetValue(const T& value) final {
        Encode(value);
        return *this;
    }
    void Save() final { Flush(); }
    void Reset() final { Encode(_defaultValue); }
    void DeleteKey() final { Remove(); }

protected:
    virtual T GetValueWhenHasKey() const = 0;
    virtual void Encode(const T& value) = 0;

    T _defaultValue;
};

}  // namespace Zorvala::TypedPrefs
