// The end of a public header's use of VESK_API (vesk/detail/api_begin.h).
#pragma pop_macro("VESK_API")
