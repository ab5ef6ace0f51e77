// VESK_API, the mark of the library's exported functions, for the public
// header that includes this after its own includes and ends with
// vesk/detail/api_end.h: the macro is set for that header only, and after
// it is what it was before (normally undefined). No include guard: every
// header that uses the macro includes both.
//
// Windows: exported while the library itself is built (VESK_BUILDING),
// nothing for the static library (VESK_STATIC, which its CMake target
// vesk::vesk_static gives), imported from the DLL otherwise.
#pragma push_macro("VESK_API")
#undef VESK_API
#if defined(_WIN32) || defined(__CYGWIN__)
#if defined(VESK_BUILDING)
#define VESK_API __declspec(dllexport)
#elif defined(VESK_STATIC)
#define VESK_API
#else
#define VESK_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define VESK_API __attribute__((visibility("default")))
#else
#define VESK_API
#endif
