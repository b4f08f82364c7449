// The base of the services: the first instance constructed is the one that GetSingleton() finds.
#pragma once

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() { sm_Singleton = nullptr; }

    // Null before construction and after destruction.
    static T* GetSingleton() { return static_cast<T*>(sm_Singleton); }

protected:
    Singleton() {
        if (!sm_Singleton) sm_Singleton = this;
    }

private:
    static inline Singleton* sm_Singleton = nullptr;
};
